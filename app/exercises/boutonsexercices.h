#ifndef BOUTONSEXERCICES_H
#define BOUTONSEXERCICES_H

// The program's classes are linked from a static library, whose embedded pictures are
// only kept when something refers to them: the exercises that show ":/images/…" call this
// first.
namespace BoutonsExercices {
void initialise();
}

#endif // BOUTONSEXERCICES_H
