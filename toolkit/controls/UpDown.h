// Two arrows that step the number in an edit, as the arrow keys there do too. The edit's text is the only value, and
// is left alone until a step is made: it may well lie outside the range.
#pragma once

#include "toolkit/controls/Edit.h"

class TUpDown : public TSystemControl
{
    PUBLISHED

public:
    explicit TUpDown(TComponent* owner) : TSystemControl{owner, UPDOWN_CLASSA, {16, 21}} {}

    TEdit* GetAssociate() const { return associate_.get(); }
    void SetAssociate(TEdit* edit);

    int Min = 0;
    int Max = 100;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    LRESULT ReflectedNotify(NMHDR& header) override;

private:
    TWatched<TEdit> associate_;
};
