/*
 * Tests RunModalEntry, which builds a form through a factory, binds an owner window while the form
 * runs (the active window when given 0), and restores the previous owner when it returns, even
 * after a failure. The exported entry guard and the load steps are tested here too. TestForm
 * closes itself only once the modal loop is running, records the owner it saw, and sets a flag
 * when destroyed, so each test can check the order of cleanup.
 */
#include <stdexcept>

#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "entry/entry_binding.h"
#include "entry/load_steps.h"
#include "shiftplan/rotation.h"
#include "storage/data_folder.h"

namespace {

using namespace rv;

// A small form that records the owner it saw, then closes itself from the event loop: with
// a result, or by failing inside a handler.
class TestForm : public GuardedDialog {
public:
    enum class Ending { Accept, Reject, FailInHandler };

    TestForm(Ending ending, WindowHandle* ownerSeen, bool* destroyed) : destroyed_(destroyed)
    {
        // A zero-delay timer fires only once the event loop runs, so this runs inside the modal
        // loop. Tying it to this drops it if the form dies first.
        QTimer::singleShot(0, this, [this, ending, ownerSeen] {
            // A throw inside Guarded must come out of RunModalEntry to its caller, as
            // FailureDestroysFormAndRestoresOwnerFirst checks.
            Guarded([&] {
                *ownerSeen = OwnerWindow();
                switch (ending) {
                case Ending::Accept: accept(); break;
                case Ending::Reject: reject(); break;
                case Ending::FailInHandler: throw std::runtime_error("Unable to write to /x");
                }
            });
        });
    }
    // The flag shows that RunModalEntry destroyed the form before it returned or threw.
    ~TestForm() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};

TEST(EntryBinding, OwnerIsBoundForTheCallAndRestored)
{
    QWidget host;
    host.show();
    // Calling winId forces a native window, so there is a real handle to compare with what the
    // form saw.
    const auto hostId = static_cast<WindowHandle>(host.winId());

    struct Case {
        TestForm::Ending ending;
        int result;
    };
    // Accept should give result 1 and Reject should give 0.
    for (const Case& c : {Case{TestForm::Ending::Accept, 1}, Case{TestForm::Ending::Reject, 0}}) {
        WindowHandle seen = 0;
        bool destroyed = false;
        const int result = RunModalEntry(
            hostId, [&] { return std::make_unique<TestForm>(c.ending, &seen, &destroyed); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(seen, hostId);
        EXPECT_TRUE(destroyed);
        // With no outer scope active, the owner is back to 0 after each call.
        EXPECT_EQ(OwnerWindow(), 0u);
    }
}

// Qt's own dialogs that a form opens (file dialogs, the print dialog) speak Norwegian while it
// runs, and the host's Qt speaks its own language again afterwards.
TEST(EntryBinding, QtSpeaksNorwegianWhileTheFormRuns)
{
    QString during;
    RunModalEntry(0, [&] {
        auto form = std::make_unique<GuardedDialog>();
        // The raw pointer is taken before ownership of the form moves into RunModalEntry.
        QTimer::singleShot(0, form.get(), [&during, f = form.get()] {
            during = QCoreApplication::translate("QFileDialog", "Files of type:");
            f->accept();
        });
        return form;
    });
    EXPECT_EQ(during, QStringLiteral("Filtype:"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Files of type:"),
              QStringLiteral("Files of type:"));
}

TEST(EntryBinding, WindowZeroTakesTheActiveWindow)
{
    QWidget host;
    host.show();
    QApplication::setActiveWindow(&host);
    ASSERT_EQ(ActiveWindowHandle(), static_cast<WindowHandle>(host.winId()));
    WindowHandle seen = 0;
    bool destroyed = false;
    RunModalEntry(
        0, [&] { return std::make_unique<TestForm>(TestForm::Ending::Accept, &seen, &destroyed); });
    EXPECT_EQ(seen, static_cast<WindowHandle>(host.winId()));
    EXPECT_EQ(OwnerWindow(), 0u);
}

TEST(EntryBinding, FailureDestroysFormAndRestoresOwnerFirst)
{
    // The inner failure must restore 77, the outer owner, not reset it to 0.
    const OwnerWindowScope outer(77);  // an outer call's owner must survive the inner failure
    WindowHandle seen = 0;
    bool destroyed = false;
    bool afterCloseRan = false;
    try {
        RunModalEntry(
            1234,
            [&] {
                return std::make_unique<TestForm>(TestForm::Ending::FailInHandler, &seen,
                                                  &destroyed);
            },
            [&](GuardedDialog&) { afterCloseRan = true; });
        FAIL() << "the failure must reach the caller";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unable to write to /x");
        EXPECT_TRUE(destroyed);
        EXPECT_EQ(OwnerWindow(), 77u);
    }
    // These are checked outside the catch: the form saw 1234 before failing, and the after-close
    // callback still ran.
    EXPECT_EQ(seen, 1234u);
    EXPECT_TRUE(afterCloseRan);
}

TEST(EntryBinding, FailureWhileCreatingTheForm)
{
    EXPECT_THROW(
        RunModalEntry(
            55, []() -> std::unique_ptr<GuardedDialog> { throw std::runtime_error("no form"); }),
        std::runtime_error);
    // Even though no form was made, owner 55 is not left bound.
    EXPECT_EQ(OwnerWindow(), 0u);
}

TEST(EntryBinding, ExportGuardTurnsFailuresIntoZero)
{
    testing::internal::CaptureStderr();
    const int failed = ExportGuard("ShowTest", [&] {
        return RunModalEntry(9, [&] {
            // These are static so the pointers stay valid after the lambda returns.
            static WindowHandle seen;
            static bool destroyed;
            return std::make_unique<TestForm>(TestForm::Ending::FailInHandler, &seen, &destroyed);
        });
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(failed, 0);
    EXPECT_NE(err.find("ShowTest: Unable to write to /x"), std::string::npos);
    EXPECT_EQ(ExportGuard("ShowTest", [] { return 2; }), 2);
    // Exceptions that are not std::exception, such as an int, also give 0.
    EXPECT_EQ(ExportGuard("ShowTest", []() -> int { throw 42; }), 0);
}

TEST(LoadSteps, PortableMarkerAndReferenceDate)
{
    // Resetting to 0 first means 37987 can only come from the load steps.
    SetRotationReferenceDate(0);
    RunLoadSteps({"Rondavik", "/portable"});
    EXPECT_TRUE(IsPortable());
    EXPECT_EQ(RotationReferenceDate(), 37987);
    RunUnloadSteps();
    EXPECT_FALSE(IsPortable());

    // "/Portable" with a capital P is not taken as portable, so the marker check is
    // case-sensitive.
    RunLoadSteps({"Rondavik", "/Portable"});
    EXPECT_FALSE(IsPortable());
    RunUnloadSteps();
}

}  // namespace
