/*
 * Records each edit of the user's changes as one undo step that holds the changes around the
 * edited days before and after it. Set and Clear run their edit inside UpdatePersonalChanges,
 * first widening the days to every change that reaches into them. They then copy the changes over
 * that span before and after the edit, push a ChangeStep and emit Written. A step's Write clears
 * only its span and puts back the list for the direction asked for, then reports through the
 * history's Written and Failed signals.
 */
#include "change_history.h"

#include <QUndoStack>

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

#include "shiftplan/change_set.h"
#include "shiftplan/changes_file.h"
#include "shiftplan/personal_schedule.h"
#include "written_step.h"

namespace rv {

namespace {

// The days an edit of first..last touches: those days and every change that reaches into them.
struct Span {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// The span starts at the edited days and grows to take in every change that overlaps them. For
// example, editing days 10..12 while a change lies on 8..11 gives the span 8..12.
Span SpanOf(const ChangeSet& changes, std::int32_t first, std::int32_t last)
{
    Span span{first, last};
    for (const Change& change : changes.Overlapping(first, last)) {
        span.first = std::min(span.first, change.first);
        span.last = std::max(span.last, change.last);
    }
    return span;
}

// Copies the overlapping changes out of the set, so they outlive the update that read them.
std::vector<Change> ChangesIn(const ChangeSet& changes, Span span)
{
    const auto within = changes.Overlapping(span.first, span.last);
    return {within.begin(), within.end()};
}

}  // namespace

// One edit: the changes that lay wholly inside its span before and after it.
class ChangeStep : public WrittenStep {
public:
    ChangeStep(ChangeHistory& history, const QString& label, Span span, std::vector<Change> before,
               std::vector<Change> after)
        : WrittenStep(label), history_(history), span_(span), before_(std::move(before)),
          after_(std::move(after))
    {}

protected:
    // Clearing the whole span and then setting the remembered changes puts the span back exactly
    // as it was; days outside the span are left as the file has them now.
    void Write(bool forward) override
    {
        const std::vector<Change>& changes = forward ? after_ : before_;
        UpdatePersonalChanges([this, &changes](ChangeSet& set) {
            set.Clear(span_.first, span_.last);
            for (const Change& change : changes)
                set.Set(change);
            return true;
        });
    }
    void Written() override { Q_EMIT history_.Written(); }
    void Failed(const std::exception& failure) override
    {
        // The damaged flag is true only when the failure is a ChangesFileError.
        Q_EMIT history_.Failed(QString::fromUtf8(failure.what()),
                               dynamic_cast<const ChangesFileError*>(&failure) != nullptr);
    }

private:
    // A reference, so the history must live as long as any step on its stack.
    ChangeHistory& history_;
    Span span_;
    std::vector<Change> before_;
    std::vector<Change> after_;
};

ChangeHistory::ChangeHistory(QUndoStack& stack, QObject* parent) : QObject(parent), stack_(stack)
{}

void ChangeHistory::Set(const Change& change, const QString& label)
{
    Span span;
    std::vector<Change> before, after;
    // The update may call the edit twice (a first run without a data folder): it starts afresh
    // each time.
    UpdatePersonalChanges([&](ChangeSet& set) {
        // Span and lists are worked out from the set the update hands in, not from an earlier
        // read, so they match the file being written.
        span = SpanOf(set, change.first, change.last);
        before = ChangesIn(set, span);
        set.Set(change);
        after = ChangesIn(set, span);
        return true;
    });
    // The step is pushed only after the update returns; if the update throws, no step is added and
    // Written is not emitted.
    stack_.push(new ChangeStep(*this, label, span, std::move(before), std::move(after)));
    Q_EMIT Written();
}

bool ChangeHistory::Clear(std::int32_t first, std::int32_t last, const QString& label)
{
    Span span;
    std::vector<Change> before, after;
    const bool cleared = UpdatePersonalChanges([&](ChangeSet& set) {
        span = SpanOf(set, first, last);
        before = ChangesIn(set, span);
        // Returning false when Clear reports no change on these days leaves after empty; the
        // caller then pushes no step.
        if (!set.Clear(first, last))
            return false;
        after = ChangesIn(set, span);
        return true;
    });
    // Nothing was cleared: no step, and the caller reports that the days had no change.
    if (!cleared)
        return false;
    stack_.push(new ChangeStep(*this, label, span, std::move(before), std::move(after)));
    Q_EMIT Written();
    return true;
}

}  // namespace rv
