#pragma once
// One replaceable service: the installed one when set, else a default made on first use.
namespace skyrun {

template <typename Interface>
class ServiceSlot {
public:
    using DefaultMaker = Interface& (*)();

    explicit constexpr ServiceSlot(DefaultMaker makeDefault) : makeDefault_(makeDefault) {}

    // The installed service, or the default.
    Interface& Get() const { return installed_ ? *installed_ : makeDefault_(); }
    // Installs `service` (borrowed); nullptr returns to the default.
    void Set(Interface* service) { installed_ = service; }
    bool IsInstalled() const { return installed_ != nullptr; }

private:
    Interface* installed_ = nullptr;
    DefaultMaker makeDefault_;
};

}  // namespace skyrun
