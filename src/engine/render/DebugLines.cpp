/*
 * Stamps each line with its end time and frame; a line goes only when its time is up and its frame
 * has passed.
 */
#include "engine/render/DebugLines.h"

#include "engine/Time.h"

namespace engine {

void DebugLines::Draw(Vector3 from, Vector3 to, Color color, float duration) {
    Current().lines.push_back({from, to, color, Time::Now() + duration, Time::Frame()});
}

void DebugLines::RemoveExpired() {
    std::erase_if(lines, [](const Line& line) { return line.frame < Time::Frame() && line.endTime <= Time::Now(); });
}

}  // namespace engine
