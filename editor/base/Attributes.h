// The format of a run of characters, as readers of formatted text deliver it and exporters take it.
//
// A descendant may stand for a stretch of text with mixed formats. It then says which attributes are consistent
// throughout, because setting any other is a change even when the stored value stays the same.
#pragma once

#include "toolkit/core/Persistent.h"
#include "toolkit/graphics/Font.h"

#include <string_view>

enum TRizoScriptStyle : std::uint8_t { ssNormal, ssSubScript, ssSuperScript };

enum TRizoConsistentAttr : std::uint8_t {
    caColor,
    caBkColor,
    caFace,
    caCharSet,
    caPitch,
    caSize,
    caBold,
    caItalic,
    caStrikeOut,
    caUnderline,
    caSubScript,
    caSuperScript,
    caStyle,
    caScriptStyle,
    caUserData,
    caUrl
};
using TRizoConsistentAttrs = TSet<TRizoConsistentAttr>;

class TCustomRizoZidezaAttributes : public TPersistent
{
public:
    // From a font or from other attributes.
    void Assign(const TPersistent& source) override;

    TFontCharset GetCharset() const { return charset_; }
    void SetCharset(TFontCharset charset);
    TColor GetColor() const { return color_; }
    void SetColor(TColor color);
    TColor GetBkColor() const { return bkColor_; }
    void SetBkColor(TColor color);
    const AnsiString& GetName() const { return name_; }
    void SetName(std::string_view name);
    TFontPitch GetPitch() const { return pitch_; }
    void SetPitch(TFontPitch pitch);
    int GetSize() const { return size_; } // in points
    void SetSize(int size);
    TFontStyles GetStyle() const { return style_; }
    void SetStyle(TFontStyles style);
    TRizoScriptStyle GetScriptStyle() const { return scriptStyle_; }
    void SetScriptStyle(TRizoScriptStyle script);
    int GetUserData() const { return userData_; }
    void SetUserData(int data);
    const AnsiString& GetUrl() const { return url_; }
    void SetUrl(std::string_view url);

    virtual TRizoConsistentAttrs GetConsistentAttributes() const { return {}; }
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}

protected:
    virtual void Update() {}

    // The attributes that have been given a value.
    TRizoConsistentAttrs consistent_;

private:
    template <class Field, class Value>
    bool Store(Field& field, Value value, TRizoConsistentAttr attribute);
    template <class Field, class Value>
    void Set(Field& field, Value value, TRizoConsistentAttr attribute);
    void AssignFont(const TFont& font);
    void AssignAttributes(const TCustomRizoZidezaAttributes& other);

    TFontCharset charset_ = 0;
    TColor color_ = clBlack;
    TColor bkColor_ = clBlack;
    AnsiString name_;
    TFontPitch pitch_ = fpDefault;
    int size_ = 0;
    TFontStyles style_;
    TRizoScriptStyle scriptStyle_ = ssNormal;
    int userData_ = 0;
    AnsiString url_;
};
