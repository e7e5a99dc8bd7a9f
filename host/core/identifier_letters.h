#pragma once

// The characters of identifiers, which may be letters of any script, as the IDE reads them.

namespace lumora::host {

/// Whether an identifier may begin with the character: an underscore, a letter of any script, or a
/// number that is a letter, such as a Roman numeral.
bool IsIdentifierStart(char32_t c);
/// Whether an identifier may go on with it: those, marks that join letters, decimal digits of any
/// script, and connectors.
bool IsIdentifierPart(char32_t c);

}  // namespace lumora::host
