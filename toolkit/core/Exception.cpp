#include "toolkit/core/Exception.h"

#include "toolkit/core/Format.h"

void CheckListIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw EListError{Format("List index out of bounds (%d)", index)};
}
