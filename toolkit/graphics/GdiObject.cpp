#include "toolkit/graphics/GdiObject.h"

#include <atomic>

namespace {
constinit std::atomic<int> liveObjects = 0;

// A handle that the system refuses to release, such as a bitmap that is still selected, stays counted: it has leaked.
void CountReleased(BOOL released)
{
    if (released)
        --liveObjects;
}
} // namespace

int LiveGdiObjects()
{
    return liveObjects;
}

void TGdiRelease::CountNew()
{
    ++liveObjects;
}

void TGdiRelease::operator()(HGDIOBJ object) const
{
    CountReleased(DeleteObject(object));
}

void TGdiRelease::operator()(HDC memoryDC) const
{
    CountReleased(DeleteDC(memoryDC));
}

void TGdiRelease::operator()(HENHMETAFILE metafile) const
{
    CountReleased(DeleteEnhMetaFile(metafile));
}

void TGdiRelease::operator()(HICON icon) const
{
    CountReleased(DestroyIcon(icon));
}

void TGdiRelease::operator()(HIMAGELIST images) const
{
    CountReleased(ImageList_Destroy(images));
}
