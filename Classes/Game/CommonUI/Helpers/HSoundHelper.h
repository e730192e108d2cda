#pragma once

#include <string>

// File names of the fifteen battle sound effects, preloaded by PreloadAllEffect.
extern const char* const g_strSoundName[15];

// Sounds by the id of a row of the static sound table: the row's resource path is cut down to its bare
// file name, which the audio engine finds through the search paths. Volumes live in the audio engine.
//
// Mute and enable are the helper's own switches on top of the volumes: muted, the audio engine plays at
// volume 0 and the volumes set meanwhile are kept for the unmute; disabled, nothing new is played and the
// music stops, and enabling again starts the background music last asked for. Main thread only.
class HSoundHelper {
public:
    static void PreloadAllEffect();
    // Once, no loop; an id without a row plays nothing.
    static void playSoundEffect(int id);
    // Stops the music, then loops the sound of the id from its beginning; an id without a row changes
    // nothing.
    static void playSoundBackground(int id);
    static void StopBackgroudMusic();

    // 0 to 1. While muted they are kept for the unmute and the engine stays at 0.
    static void setBackgroundVolume(float volume);
    static void setEffectVolume(float volume);
    // The volumes as set (also while muted).
    static float getBackgroundVolume();
    static float getEffectvolume();

    static void setMute(bool mute);
    static bool isMute();
    static void setEnable(bool enable);
    static bool isEnable();

    // Unmuted, enabled, no music remembered (tests).
    static void resetState();

private:
    HSoundHelper() = delete;
    // The bare file name the sound of the id plays; empty without a row. The row's path is converted to
    // forward slashes in place.
    static std::string fileNameOfSound(int id);
};
