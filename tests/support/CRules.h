// A rule text for C, to give the lexer real work in tests and benchmarks.
#pragma once

#include "toolkit/core/Strings.h"

#include <string_view>

inline AnsiString CRules()
{
    AnsiString rules = R"(// The states, then the tokens, then the rules.
State=snormal,CaseSensitive
State=sstring1
State=sstring2
State=scomment1
State=scomment2
State=sdirective
Token=tnone
Token=tstring
Token=tcomment
Token=tident
Token=tinteger
Token=tfloat
Token=tresword
Token=tassembler
Token=turl
Token=twhitespace
Token=tdirective
Delimiters=;.,:'"{}[]()?!@#$%^&*-+=|\/
snormal [0-9][0-9]* snormal tinteger
snormal 0X[0-9A-F]+ snormal tinteger
snormal [1-9][0-9]*\.[0-9]* snormal tfloat
snormal [1-9][0-9]*{\.[0-9]+}|e{[\+\-]}|[0-9]+ snormal tfloat
snormal [a-z_A-Z][a-z_A-Z0-9]* snormal tident
snormal #32* snormal twhitespace
snormal // scomment1 tcomment
scomment1 [#1-#255]* snormal tcomment
scomment1 $ snormal tcomment
snormal /\* scomment2 tcomment
scomment2 [^\*]* scomment2 tcomment
scomment2 \*[^/] scomment2 tcomment
scomment2 [\*]*/ snormal tcomment
snormal \' sstring1 tstring
sstring1 [^'\\]* sstring1 tstring
sstring1 \' snormal tstring
sstring1 \\ sstring1 tstring
sstring1 \\\' sstring1 tstring
sstring1 $ snormal tstring
snormal \" sstring2 tstring
sstring2 [^"\\]* sstring2 tstring
sstring2 \" snormal tstring
sstring2 \\ sstring2 tstring
sstring2 \\\" sstring2 tstring
sstring2 $ snormal tstring
snormal \# sdirective tdirective
sdirective [#1-#255]* snormal tdirective
sdirective $ snormal tdirective
snormal www\.[a-z_A-Z0-9@\-.]* snormal turl
)";
    constexpr std::string_view kKeywords = "auto break case char const continue default do double else enum extern "
                                           "float for goto if int long register return short signed sizeof static "
                                           "struct switch typedef union unsigned void volatile while";
    for (const std::string_view word : SplitWords(kKeywords, TCharSet{" "}))
        rules += Format("snormal '%s' snormal tresword\n", word);
    return rules;
}
