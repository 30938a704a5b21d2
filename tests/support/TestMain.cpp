#include "base/Clock.h"
#include "base/Faults.h"
#include "base/Log.h"

#include <gmock/gmock.h>

namespace {

/// Fails a test that leaves a caught fault or a missing resource behind, and undoes what it did to the process.
class FaultListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : base::Faults::Take())
            ADD_FAILURE() << fault;
        base::Clock::Reset();
        base::Log::SetEnabled(true);
    }
};

} // namespace

/// A failed check of the standard library aborts the process; the address sanitizer then tells where, as it does for
/// its own findings, so that a long round stopped that way names the line.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier): the sanitizer's own hook
    return "handle_abort=1";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FaultListener);
    return RUN_ALL_TESTS();
}
