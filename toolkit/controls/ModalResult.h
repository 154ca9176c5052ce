// How a modal form or a message dialog ended.
#pragma once

#include <cstdint>

enum TModalResult : std::uint8_t { mrNone, mrOk, mrCancel, mrYes, mrNo, mrAll };
