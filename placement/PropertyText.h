// The text in which a property of each kind is stored. `form` is the owner whose components go by their bare names.
#pragma once

#include "toolkit/core/Component.h"
#include "toolkit/core/Property.h"

#include <optional>
#include <string_view>

// Nothing for what is not stored: a kind without a text, or an empty text of a kind to which that is no value.
std::optional<AnsiString> PropertyToText(const TPersistent& instance, const TProperty& property,
                                         const TComponent* form);

// May throw for a text that the property can't take.
void TextToProperty(TPersistent& instance, const TProperty& property, const TComponent* form, std::string_view text);
