#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Array;
}

// The tutorial manager: builds the guided tutorials when the hero arrives in
// the game world and forgets them when the player leaves it. One instance,
// made on first use; the application object deletes it at the end.
class TeachManager : public eng::Ref {
public:
    static TeachManager* getInstance();
    // Deletes the instance, if any; the next getInstance makes a new one.
    static void destroyInstance();

    // Builds the tutorials from the hero's saved progress and starts those
    // whose start condition holds. Called each time the hero's private record
    // arrives.
    void initTeach();
    // Stops every running tutorial, empties the lists of running and waiting
    // tutorials and sends "RemoveHTeach_E".
    void clear();

    // Every tutorial, in the order built, and the queue of those that want to
    // run (the first one runs).
    eng::Array* getAllTeaches() const { return allTeaches_; }
    // True while the tutorial overlay is shown.
    bool isShowTeachLayer() const { return showTeachLayer_; }
    void setShowTeachLayer(bool shown) { showTeachLayer_ = shown; }
    eng::Array* getActiveTeaches() const { return activeTeaches_; }

private:
    TeachManager();
    ~TeachManager() override;

    eng::Array* allTeaches_;
    eng::Array* activeTeaches_;
    bool showTeachLayer_ = false;
};
