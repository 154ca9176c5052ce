// The character classes that the lexer, the link detection and the word operations share.
#pragma once

#include "toolkit/core/Set.h"

// Stands in the text for an embedded object.
inline constexpr char kObjectChar = '\1';

namespace Rizoconsts {

// What an identifier is made of.
inline constexpr TCharSet ValueSet =
    TCharSet::Range('0', '9') | TCharSet::Range('A', 'Z') | TCharSet::Range('a', 'z') | TCharSet{"_"};

// The blank and the control characters, without code 0.
inline constexpr TCharSet DelimSet = TCharSet::Range('\1', ' ');

inline constexpr TCharSet WordDelimSet{"!\"#$%&()*+,-./:;=?@[\\]^{|}"};

// What a web or e-mail address may hold beside ValueSet.
inline constexpr TCharSet UrlSet{"-./:=?@~"};

} // namespace Rizoconsts
