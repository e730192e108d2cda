/*
 * Keeps animations under names in one shared dictionary. The first getInstance call creates the
 * cache, which registers a hook with the director to destroy itself at the end. A later
 * getInstance then starts a new, empty cache, so pointers to the old one must not be kept.
 */
#include "engine/graphics/AnimationCache.h"

#include "engine/graphics/Animation.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Director.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

AnimationCache* s_instance = nullptr;

}  // namespace

AnimationCache* AnimationCache::getInstance() {
    if (!s_instance) s_instance = new AnimationCache();
    return s_instance;
}

void AnimationCache::destroyInstance() {
    AnimationCache* cache = s_instance;
    // Cleared before the delete, so getInstance cannot return a cache that is being destroyed.
    // Without a cache the delete does nothing.
    s_instance = nullptr;
    delete cache;
}

AnimationCache::AnimationCache() : animations_(Dictionary::create()) {
    animations_->retain();
    Director::getInstance()->addEndHook(this, [] { AnimationCache::destroyInstance(); });
}

AnimationCache::~AnimationCache() {
    animations_->release();
    // Peeks, so that tearing down the cache does not create a director.
    if (Director* director = Director::peekInstance()) director->removeHooks(this);
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) {
        log("AnimationCache: no animation to add as \"%s\"", name.c_str());
        return;
    }
    animations_->setObject(animation, name);
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    // The cast is unchecked; it holds because addAnimation takes nothing but Animation objects.
    auto* animation = static_cast<Animation*>(animations_->objectForKey(name));
    if (!animation) log("AnimationCache: no animation \"%s\"", name.c_str());
    return animation;
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    animations_->removeObjectForKey(name);
}

}  // namespace eng
