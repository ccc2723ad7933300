#pragma once

#include <vector>

namespace RozIz::Libs {

class GameRozIz;
class RozIzObject;

// A scripted wave of a server world. The world holds one instance of each kind for its whole
// life and makes one of them current when it enters NewWave; an instance is started again
// for every later wave of its kind.
class IWave {
public:
    virtual ~IWave() = default;

    // Takes over the world's normal fish. `allFish` is the world's own list (not a copy): the
    // wave may keep the reference and the pointers for as long as the world lives.
    virtual void Start(GameRozIz& world, std::vector<RozIzObject*>& allFish) = 0;
    // Advances the wave by delta seconds; called by the world's step while it is current.
    virtual void Update(float delta) = 0;
    // True once the wave is over; the world then drops it and returns to Playing.
    [[nodiscard]] virtual bool IsEnd() const = 0;

protected:
    IWave() = default;
    IWave(const IWave&) = default;
    IWave& operator=(const IWave&) = default;
};

} // namespace RozIz::Libs
