#include "change_history.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

#include "shiftplan/change_set.h"
#include "shiftplan/changes_file.h"
#include "shiftplan/personal_schedule.h"

namespace rv {

namespace {

// The days an edit of first..last touches: those days and every change that reaches into them.
struct Span {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

Span SpanOf(const ChangeSet& changes, std::int32_t first, std::int32_t last)
{
    Span span{first, last};
    for (const Change& change : changes.Overlapping(first, last)) {
        span.first = std::min(span.first, change.first);
        span.last = std::max(span.last, change.last);
    }
    return span;
}

std::vector<Change> ChangesIn(const ChangeSet& changes, Span span)
{
    const auto within = changes.Overlapping(span.first, span.last);
    return {within.begin(), within.end()};
}

}  // namespace

// One edit: the changes that lay wholly inside its span before and after it.
class ChangeStep : public QUndoCommand {
public:
    ChangeStep(ChangeHistory& history, const QString& label, Span span, std::vector<Change> before,
               std::vector<Change> after)
        : QUndoCommand(label), history_(history), span_(span), before_(std::move(before)),
          after_(std::move(after))
    {}

    void undo() override { Write(before_); }
    void redo() override
    {
        // The step was written before it was pushed.
        if (!written_) {
            written_ = true;
            return;
        }
        Write(after_);
    }

private:
    void Write(const std::vector<Change>& changes)
    {
        try {
            UpdatePersonalChanges([this, &changes](ChangeSet& set) {
                set.Clear(span_.first, span_.last);
                for (const Change& change : changes)
                    set.Set(change);
                return true;
            });
            Q_EMIT history_.Written();
        } catch (const std::exception& failure) {
            setObsolete(true);
            Q_EMIT history_.Failed(QString::fromUtf8(failure.what()),
                                   dynamic_cast<const ChangesFileError*>(&failure) != nullptr);
        }
    }

    ChangeHistory& history_;
    Span span_;
    std::vector<Change> before_;
    std::vector<Change> after_;
    bool written_ = false;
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
        span = SpanOf(set, change.first, change.last);
        before = ChangesIn(set, span);
        set.Set(change);
        after = ChangesIn(set, span);
        return true;
    });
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
        if (!set.Clear(first, last))
            return false;
        after = ChangesIn(set, span);
        return true;
    });
    if (!cleared)
        return false;
    stack_.push(new ChangeStep(*this, label, span, std::move(before), std::move(after)));
    Q_EMIT Written();
    return true;
}

}  // namespace rv
