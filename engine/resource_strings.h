#pragma once

// The entries of the package's string table. The resource compiler reads this file too.

#define SProcListAlreadyExists 65520
#define SNewPage 65521
#define SDeletePage 65522
