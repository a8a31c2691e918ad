#pragma once
// What a mystery box can order of a thunder cloud: its next strike becomes a long thunder.
// The clouds implement it one floor up.
namespace skyrun {

class IThunderCloud {
public:
    virtual ~IThunderCloud() = default;
    virtual void LongThunder() = 0;
};

}  // namespace skyrun
