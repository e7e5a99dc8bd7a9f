#pragma once

// The entries of the package's string table. The resource compiler reads this file too.

#define SProcListAlreadyExists 65520
