// What an edit source and a painter know of a syntax parser: it cuts a line into tokens, gives each token its look,
// and tells its clients when either has changed.
#pragma once

#include "editor/base/NotifierList.h"
#include "toolkit/core/Component.h"
#include "toolkit/graphics/Font.h"

#include <string_view>
#include <vector>

class TCustomRizoZidezaColors;

class TCustomRizoParser : public TComponent
{
public:
    static constexpr int kNoToken = -1;

    explicit TCustomRizoParser(TComponent* owner);
    ~TCustomRizoParser() override;

    void RegisterNotifier(const TRizoNotifyEvent& event) { notifiers_.AddItem(event); }
    void UnRegisterNotifier(const TRizoNotifyEvent& event) { notifiers_.DeleteItem(event); }
    virtual void Changed();

    // The characters that end a word, beside the blanks.
    const AnsiString& GetDelimiters() const { return delimiters_; }
    void SetDelimiters(std::string_view delimiters);
    // Without telling the clients.
    void SafeSetDelimiters(std::string_view delimiters) { delimiters_ = delimiters; }

    // The token at the 1-based pos. Moves pos past it, by one character at least, and may change the state.
    virtual int ParseString(int& state, std::string_view line, int& pos) = 0;

    // A token's number is that of its style. Where the parser has no wish, the colour is clNone.
    virtual void GetFont(int token, TColor& color, TFontStyles& style) const = 0;
    virtual TColor GetColor(int token) const = 0;
    virtual TColor GetDefaultColor() const = 0;
    virtual int GetStyleCount() const = 0;
    virtual int GetStyleByName(std::string_view /*name*/) const { return kNoToken; }

    // Copies an editor's special colours into the parser's styles, or the other way.
    virtual void UpdateColors(TCustomRizoZidezaColors& /*colors*/, bool /*toStyles*/) {}
    // An editor has been given another background.
    virtual void ColorChanged(TColor /*color*/) {}

    // The state in which a text begins.
    int InitialState = 0;
    // The state in which the token last parsed began.
    int TokenState = 0;
    // The line being parsed, as the caller has set it.
    int LineIndex = 0;

private:
    AnsiString delimiters_;
    TRizoNotifierList notifiers_;
};

namespace Rizoclasses {

// All parsers that exist.
const std::vector<TCustomRizoParser*>& ParserList();

} // namespace Rizoclasses
