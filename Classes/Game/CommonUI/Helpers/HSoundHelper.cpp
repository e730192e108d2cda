/*
 * Turns sound ids into file names and passes them to the audio engine, with mute and enable
 * switches kept in one shared state object. While muted, volume calls read and write the kept
 * values; otherwise they go straight to the engine. The music's name is remembered even while
 * sound is disabled, and that is what lets setEnable start it again.
 */
#include "Game/CommonUI/Helpers/HSoundHelper.h"

#include <algorithm>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Battle/SoundInfo.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/String.h"

// The extern declaration in the header gives this const array external linkage; without it the
// array would be private to this translation unit.
const char* const g_strSoundName[15] = {
    "beici.mp3",   "bingdanfachu.mp3",  "binghuan.mp3", "changmaogongji.mp3", "huoqiufachu.mp3",
    "huoqiushu.mp3", "jinghua.mp3",     "luolei.mp3",   "nusheji.mp3",        "putonggongji.mp3",
    "shandianqiu.mp3", "shejian.mp3",   "shunji.mp3",   "zhongjia.mp3",       "zhuoshao.mp3",
};

namespace {

struct SoundState {
    bool muted = false;
    bool enabled = true;
    // Volumes kept while muted.
    float musicVolume = 1.0f;
    float effectVolume = 1.0f;
    // The music last asked for, started again when sound is enabled.
    std::string music;
};

// Built on the first call, so it can be used whatever the order of static initialisation.
SoundState& sound() {
    static SoundState s;
    return s;
}

eng::AudioEngine* audio() {
    return eng::AudioEngine::getInstance();
}

ConfigDataCenter* dataCentre() {
    return ConfigDataCenter::current();
}

float clampVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

void HSoundHelper::PreloadAllEffect() {
    for (const char* name : g_strSoundName) audio()->preloadEffect(name);
}

std::string HSoundHelper::fileNameOfSound(int id) {
    ConfigDataCenter* centre = dataCentre();
    SoundInfo* info = centre ? centre->getSoundInfoOfID(id) : nullptr;
    if (!info) return std::string();
    std::string path = info->getResPath() ? info->getResPath()->getCString() : "";
    if (path.find('\\') != std::string::npos) {
        // "a\b\c.mp3" becomes "a/b/c.mp3" and yields "c.mp3". The converted path is stored in the
        // row, so the next lookup finds no backslash and skips this step.
        std::replace(path.begin(), path.end(), '\\', '/');
        info->setResPath(eng::String::create(path));
    }
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void HSoundHelper::playSoundEffect(int id) {
    if (!sound().enabled) return;
    const std::string file = fileNameOfSound(id);
    if (file.empty()) return;
    audio()->playEffect(file, false);
}

void HSoundHelper::playSoundBackground(int id) {
    const std::string file = fileNameOfSound(id);
    if (file.empty()) return;
    // Remembered before the enabled check, so music asked for while sound is off starts once it is
    // enabled.
    sound().music = file;
    if (!sound().enabled) return;
    audio()->stopBackgroundMusic();
    audio()->playBackgroundMusic(file, true);
}

void HSoundHelper::StopBackgroudMusic() {
    // Forgetting the name keeps a later setEnable(true) from bringing the stopped music back.
    sound().music.clear();
    audio()->stopBackgroundMusic();
}

void HSoundHelper::setBackgroundVolume(float volume) {
    if (sound().muted)
        sound().musicVolume = clampVolume(volume);
    else
        audio()->setBackgroundMusicVolume(volume);
}

void HSoundHelper::setEffectVolume(float volume) {
    if (sound().muted)
        sound().effectVolume = clampVolume(volume);
    else
        audio()->setEffectsVolume(volume);
}

float HSoundHelper::getBackgroundVolume() {
    return sound().muted ? sound().musicVolume : audio()->getBackgroundMusicVolume();
}

float HSoundHelper::getEffectvolume() {
    return sound().muted ? sound().effectVolume : audio()->getEffectsVolume();
}

void HSoundHelper::setMute(bool mute) {
    SoundState& s = sound();
    // A second mute must end here: it would read the engine's 0 as the volume and overwrite the
    // kept one. With music at 0.6, the first mute keeps 0.6 and the unmute restores it.
    if (s.muted == mute) return;
    if (mute) {
        s.musicVolume = audio()->getBackgroundMusicVolume();
        s.effectVolume = audio()->getEffectsVolume();
        audio()->setBackgroundMusicVolume(0.0f);
        audio()->setEffectsVolume(0.0f);
    } else {
        audio()->setBackgroundMusicVolume(s.musicVolume);
        audio()->setEffectsVolume(s.effectVolume);
    }
    s.muted = mute;
}

bool HSoundHelper::isMute() {
    return sound().muted;
}

void HSoundHelper::setEnable(bool enable) {
    SoundState& s = sound();
    if (s.enabled == enable) return;
    s.enabled = enable;
    if (!enable) {
        audio()->stopAllEffects();
        audio()->stopBackgroundMusic();
    } else if (!s.music.empty()) {
        audio()->playBackgroundMusic(s.music, true);
    }
}

bool HSoundHelper::isEnable() {
    return sound().enabled;
}

void HSoundHelper::resetState() {
    // Replaces the helper's own state; the audio engine is not called.
    sound() = SoundState();
}
