#ifndef VIRELOSTARTUPTRANSLATORSV1_H
#define VIRELOSTARTUPTRANSLATORSV1_H

// Takes the translators of the start-up language out of the running application object
// (nothing outside one), for a window that installs those of a language the user chose.
// A header of its own, so that such a window needs not the application object's class.
void vroRemoveStartupTranslators();

#endif // VIRELOSTARTUPTRANSLATORSV1_H
