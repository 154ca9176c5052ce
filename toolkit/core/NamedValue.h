// Names for some values of an integer type, so that a form can say "clRed" or "crHandPoint". Declare, in the header of
// the type:
//
//     TNamedValues NamesOf(TColor);
//
// An enumeration that simply counts from 0 needs none of this: its names come from the compiler.
#pragma once

#include <span>
#include <string_view>

struct TNamedValue
{
    std::string_view Name;
    int Value;
};

using TNamedValues = std::span<const TNamedValue>;

#define NAMED_VALUE(constant) (TNamedValue{#constant, constant})
