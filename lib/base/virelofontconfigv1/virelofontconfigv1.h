#ifndef VIRELOFONTCONFIGV1_H
#define VIRELOFONTCONFIGV1_H

// Fontconfig's own set-up: nearly all the time Qt takes to fill its font database, which the
// first text of a start waits for (the configuration files parsed, the cache of every font
// folder opened). It needs no display: done on a worker from the start of main(), beside the
// application object's connection to the display, it is over when Qt fills its database.
//
// The library is the one Qt's platform plugin loads anyway, reached by its name so that the
// program links nothing more; where it is missing nothing is done. Fontconfig guards its
// set-up itself: a later caller finds it done (two at once each build one, and one is kept).
namespace VireloFontconfigV1 {

// Sets fontconfig up on the calling thread, for a worker already running.
void vroSetUp();
// Has a thread of Qt's global pool set it up, once per run; it needs no application object.
void vroSetUpOnWorker();

} // namespace VireloFontconfigV1

#endif // VIRELOFONTCONFIGV1_H
