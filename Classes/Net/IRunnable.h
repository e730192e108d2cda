#pragma once

// Work run once by an HThread.
class IRunnable {
public:
    virtual ~IRunnable() = default;
    virtual void run() = 0;
};
