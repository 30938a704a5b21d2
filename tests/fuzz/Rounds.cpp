// Runs a fuzz target without libFuzzer: every input of its corpus, then a seeded round of mutations of them.
#include "tests/support/Rounds.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Input = std::string;

std::vector<Input> ReadCorpus(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    // In the same order everywhere, so that a seed means the same round.
    std::ranges::sort(files);
    std::vector<Input> corpus;
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    return corpus;
}

/// Bytes that parsers of text, numbers and frames stop at.
constexpr std::string_view Telling{"{}[]\",:09eE.-\\ ts\0\xff", 19};

/// A few blows of the kinds that libFuzzer deals: bytes changed, dropped, repeated or taken from another input.
Input Mutated(Input input, const std::vector<Input>& corpus, Dice& dice) {
    for (std::size_t blows = 1 + dice.Below(4); blows > 0; --blows) {
        const std::size_t at = input.empty() ? 0 : dice.Below(input.size());
        const std::size_t length = 1 + dice.Below(input.empty() ? 1 : std::min<std::size_t>(input.size() - at, 16));
        switch (dice.Below(6)) {
        case 0:
            if (!input.empty())
                input[at] = static_cast<char>(dice.Below(256));
            break;
        case 1:
            input.insert(at, 1, Telling[dice.Below(Telling.size())]);
            break;
        case 2:
            input.erase(at, length);
            break;
        case 3:
            input.insert(at, input.substr(at, length));
            break;
        case 4: {
            const Input& other = dice.Pick(corpus);
            const std::size_t from = other.empty() ? 0 : dice.Below(other.size());
            input.insert(at, other.substr(from, 1 + dice.Below(64)));
            break;
        }
        default:
            input.resize(at);
            break;
        }
    }
    return input;
}

int Run(const Input& input) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

} // namespace

/// Usage: fuzz_<name> CORPUS. TESSARA_ROUNDS mutations follow the corpus, chosen by TESSARA_SEED.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: " << argv[0] << " CORPUS\n";
        return 2;
    }
    const std::vector<Input> corpus = ReadCorpus(argv[1]);
    if (corpus.empty()) {
        std::cerr << "The corpus " << argv[1] << " is empty\n";
        return 1;
    }
    for (const Input& input : corpus)
        Run(input);
    Dice dice;
    const int rounds = LengthOfRound(300);
    for (int round = 0; round < rounds; ++round)
        Run(Mutated(dice.Pick(corpus), corpus, dice));
    std::cout << corpus.size() << " inputs of the corpus and " << rounds << " mutations\n";
    return 0;
}
