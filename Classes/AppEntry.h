#pragma once

// Entry points the host calls, on the main thread, the way the phone's
// activity calls the library.

// The library has been loaded.
void vuldLibraryLoad();
// The drawing surface was created, width x height pixels. The first call
// (the director has no view yet) sets the shared view's frame size, creates
// the application delegate and runs it; later calls restore the director's
// drawing context.
bool vuldRendererInit(int width, int height);
// Drops every texture that nothing but the texture cache holds.
void vuldRemoveUnusedTextures();
// Deletes the application delegate, ends the director and deletes it; the
// next vuldRendererInit launches afresh.
void vuldShutdown();

// Exit status of the program: 0 unless the game asked to end with another
// one through vuldEndWithStatus. vuldShutdown keeps it.
int vuldExitStatus();
// Ends the director; the host then exits with `status` (e.g. 2 when the
// game data or the writable folder cannot be used).
void vuldEndWithStatus(int status);
