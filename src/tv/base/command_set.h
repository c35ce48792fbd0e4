// Which commands are enabled. Only codes 0-255 can be disabled; every higher
// code counts as always enabled.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace tv {

class TCommandSet {
public:
    TCommandSet() = default;
    TCommandSet(std::initializer_list<uint16_t> commands) { for (auto c : commands) Enable(c); }

    bool Has(uint16_t command) const { return command > 255 || bits_.test(command); }
    void Enable(uint16_t command) { if (command <= 255) bits_.set(command); }
    void Disable(uint16_t command) { if (command <= 255) bits_.reset(command); }
    void Enable(const TCommandSet& s) { bits_ |= s.bits_; }
    void Disable(const TCommandSet& s) { bits_ &= ~s.bits_; }
    bool IsEmpty() const { return bits_.none(); }
    static TCommandSet All() { TCommandSet s; s.bits_.set(); return s; }
    friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

private:
    std::bitset<256> bits_;
};

}  // namespace tv
