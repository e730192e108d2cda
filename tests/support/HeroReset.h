#pragma once

namespace testsupport {

// The hero (one per process, never replaced) as a test finds it: a zeroed record, no uid, no board item,
// no statuses, no battle type or clan post. Nothing when no hero was made yet.
void resetHero();

}  // namespace testsupport
