#ifndef VIRELOWINDOWBUFFERV1_H
#define VIRELOWINDOWBUFFERV1_H

class QWidget;

// Gives a shown window that has not been painted yet its buffer at its size now, and has the
// system supply that buffer's memory on a worker thread. A full-screen buffer is 4 MB, and
// the system hands each new page over at its first touch: a few milliseconds that the first
// paint would otherwise spend on the program's thread before it draws anything. Nothing is
// written to the buffer. Nothing happens for a null widget, a hidden one or a child widget.
void vroPrepareWindowBuffer(QWidget *window);

#endif // VIRELOWINDOWBUFFERV1_H
