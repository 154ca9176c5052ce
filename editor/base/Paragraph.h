// The format of a paragraph, as readers of formatted text deliver it. Indents are in pixels.
#pragma once

#include "toolkit/core/Persistent.h"

#include <cstdint>

enum TRizoNumberingStyle : std::uint8_t { nbsNone, nbsBullet, nbsNumber };
enum TRizoAlignment : std::uint8_t { algLeft, algRight, algCenter, algJustify };

class TCustomRizoParagraph : public TPersistent
{
public:
    void Assign(const TPersistent& source) override;

    int GetLeftIndent() const { return leftIndent_; }
    void SetLeftIndent(int indent) { Set(leftIndent_, indent); }
    int GetFirstIndent() const { return firstIndent_; }
    void SetFirstIndent(int indent) { Set(firstIndent_, indent); }
    int GetRightIndent() const { return rightIndent_; }
    void SetRightIndent(int indent) { Set(rightIndent_, indent); }
    TRizoAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TRizoAlignment alignment) { Set(alignment_, alignment); }
    bool GetPageBreak() const { return pageBreak_; }
    void SetPageBreak(bool pageBreak) { Set(pageBreak_, pageBreak); }
    int GetNumber() const { return number_; }
    void SetNumber(int number) { Set(number_, number); }

    // Turning numbering on also gives the paragraph a hanging indent, and starts the count anew.
    TRizoNumberingStyle GetNumbering() const { return numbering_; }
    void SetNumbering(TRizoNumberingStyle numbering);

    // What stands in front of the paragraph: a bullet, "3." or nothing.
    AnsiString GetNumberString() const;

    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}

protected:
    virtual void UpdateParagraph() {}

private:
    template <class Value>
    void Set(Value& field, Value value)
    {
        if (std::exchange(field, value) != value)
            UpdateParagraph();
    }

    int leftIndent_ = 0;
    int firstIndent_ = 0;
    int rightIndent_ = 0;
    TRizoNumberingStyle numbering_ = nbsNone;
    TRizoAlignment alignment_ = algLeft;
    bool pageBreak_ = false;
    int number_ = 1;
};
