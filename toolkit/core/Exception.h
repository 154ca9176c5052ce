// The toolkit's exceptions. Their messages are in code page 1251 and fit to be shown in a message box.
#pragma once

#include <stdexcept>

class Exception : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A bad index or a forbidden duplicate.
class EListError : public Exception
{
public:
    using Exception::Exception;
};

// A text or a value that does not convert to what was asked for.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// A file that can't be read or written, or a stream that is cut off or damaged.
class EStreamError : public Exception
{
public:
    using Exception::Exception;
};

// Throws EListError unless 0 <= index < count.
void CheckListIndex(int index, int count);
