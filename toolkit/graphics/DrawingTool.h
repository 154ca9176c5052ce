// What fonts, pens and brushes have in common: a record of values, and an event when one of them really changes.
#pragma once

#include "toolkit/core/Event.h"
#include "toolkit/core/Persistent.h"

template <class Data>
class TDrawingTool : public TPersistent
{
public:
    const Data& GetData() const { return data_; }

    void SetData(const Data& data)
    {
        if (data == data_)
            return;
        data_ = data;
        OnChange(this);
    }

    void Assign(const TPersistent& source) override
    {
        if (const auto* tool = dynamic_cast<const TDrawingTool*>(&source))
            SetData(tool->data_);
        else
            TPersistent::Assign(source);
    }

    TNotifyEvent OnChange;

protected:
    template <class Value>
    void Set(Value Data::*field, Value value)
    {
        if (data_.*field == value)
            return;
        data_.*field = std::move(value);
        OnChange(this);
    }

private:
    Data data_;
};
