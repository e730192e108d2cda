#pragma once

#include <string>

namespace eng {

class Animation;
class Dictionary;

// Animations by name. The director ends the cache (destroyInstance) at every
// end(). Main thread only.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;

    // Replaces an animation of the same name.
    void addAnimation(Animation* animation, const std::string& name);
    // Null with one log line when absent.
    Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);

private:
    AnimationCache();
    ~AnimationCache();

    Dictionary* animations_;
};

}  // namespace eng
