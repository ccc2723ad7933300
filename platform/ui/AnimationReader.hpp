#pragma once

#include "platform/ui/AnimationSet.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace platform::ui {

class FieldReader;

// Reads clips of the scene-file format (see platform/ui/README.md) from an array; frames given
// by "sprite" are that sprite's numbered frames found in the catalogue. A clip's "onEnd" key is
// left to the caller (an animator wires it). False on any fault (in the load's errors).
bool ReadClips(FieldReader& reader, std::vector<AnimationClip>& out);

} // namespace platform::ui
