// Cuts a form description into tokens, one ahead of the reader. What doesn't fit is thrown as an Exception, to which
// the reader adds the place.
#pragma once

#include "toolkit/core/Strings.h"

#include <string_view>

class TFormScanner
{
public:
    explicit TFormScanner(std::string_view text);

    bool AtEnd() const { return token_.empty(); }
    bool AtString() const { return token_.starts_with('"'); }

    // Takes the next token if it is that symbol.
    bool Accept(char symbol);
    void Expect(char symbol);
    void ExpectEnd();
    // A name or a number.
    std::string_view Word();
    // Strings that follow each other are one.
    AnsiString String();

    // Of the token that was taken last, or that didn't fit.
    int GetLine() const { return line_; }

private:
    std::string_view Take();
    void Scan();
    [[noreturn]] void Unexpected(std::string_view expected);

    std::string_view rest_;
    std::string_view token_;
    int tokenLine_ = 1;
    int line_ = 1;
};
