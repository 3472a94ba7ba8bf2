#include "virelowindowbufferv1.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <thread>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

void vroPrepareWindowBuffer(QWidget *window)
{
    if (!window || !window->isWindow() || !window->isVisible())
        return;
    QBackingStore *store = window->backingStore();
    if (!store || window->size().isEmpty())
        return;
    // The size the first paint would give it; a window resized before that paint gets a
    // new buffer then, as it would have anyway.
    if (store->size() != window->size())
        store->resize(window->size());
    QPaintDevice *device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return;
    const QImage *image = static_cast<const QImage *>(device);
    if (!image->constBits() || image->sizeInBytes() <= 0)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto bits = reinterpret_cast<std::uintptr_t>(image->constBits());
    const std::uintptr_t start = bits & ~(page - 1);
    const std::uintptr_t end = bits + static_cast<std::uintptr_t>(image->sizeInBytes());
    // Populating maps the pages without touching what they hold, and only fails where the
    // range is no longer mapped (the window went first) or where the system is too old to
    // know the request: either way the paint then takes the pages itself. It holds the
    // process's memory map for reading while it runs: a piece at a time lets the threads
    // that map memory meanwhile (picture decoders, library loads) in between, and the
    // program's thread, whose own first touches would otherwise queue behind them.
    const std::uintptr_t piece = 64 * page;
    std::thread([start, end, piece] {
        for (std::uintptr_t from = start; from < end; from += piece) {
            const std::uintptr_t length = std::min(piece, end - from);
            if (madvise(reinterpret_cast<void *>(from), length, MADV_POPULATE_WRITE) != 0)
                return;
        }
    }).detach();
}
