#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace desktop {

/// Bodies that a broken or hostile server might send: each id that the game handles in turn, with extreme counts,
/// indexes and ids, texts of every shape, random bytes, and each id's body cut at one length more on every visit.
/// The same seed gives the same bodies.
class Noise {
public:
    explicit Noise(uint32_t seed);
    /// The next body, which starts with its message id.
    std::string next();

private:
    std::string fields(size_t bytes);
    void addInt(std::string& body, int32_t value) const;
    int32_t anInt();
    std::string aText();
    size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    struct Cut {
        std::string whole;  // the id's body for this series of cuts
        size_t length = 0;  // the length of its next cut
    };

    std::mt19937 random_;
    std::vector<int32_t> ids_;
    std::vector<Cut> cuts_;
    size_t turn_ = 0;
};

}  // namespace desktop
