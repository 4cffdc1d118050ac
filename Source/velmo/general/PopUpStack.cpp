#include "velmo/general/PopUpStack.h"

#include "Main.h"
#include "platform/Sprite.h"
#include "velmo/display/widgets/Panel.h"
#include "velmo/general/Common.h"

#include <algorithm>
#include <ranges>
#include <typeinfo>

namespace brisq {

void PopUpStack::Raise(const std::shared_ptr<DisplayObject>& popUp) {
    if (!popUp || !Main::_contentLayer)
        return;
    Main::_contentLayer->AddChild(popUp);
    if (const auto veil = m_veil.lock(); veil && veil != popUp && veil->Parent() == Main::_contentLayer.get())
        Main::_contentLayer->AddChild(veil);
}

void PopUpStack::Veil(const std::shared_ptr<DisplayObject>& veil) {
    m_veil = veil;
    Raise(veil);
}

void PopUpStack::Ask(const std::shared_ptr<DisplayObject>& question, std::vector<Reason> reasons,
                     std::function<void()> close) {
    if (!question)
        return;
    std::erase_if(m_questions, [&](const Question& q) { return q.popUp.lock() == question; });
    Raise(question);
    const DisplayObject& asked = *question;
    const std::type_index type = typeid(asked);
    // A question made in place of one of its kind, which its owner has just closed, takes its turn.
    const auto replaced = std::ranges::find_if(m_questions, [&](const Question& q) {
        const auto popUp = q.popUp.lock();
        return q.type == type && (!popUp || !popUp->Parent());
    });
    const bool shown = replaced != m_questions.end() && replaced->shown;
    if (replaced != m_questions.end())
        *replaced = {question, std::move(reasons), std::move(close), type, shown};
    else
        m_questions.push_back({question, std::move(reasons), std::move(close), type, false});
    // Hidden until Update finds it first in line, which may be at once.
    question->visible = shown;
    Update();
}

void PopUpStack::End(const Reason& reason) {
    // A close can ask or end another question, so the list is read from a copy.
    std::vector<std::function<void()>> closes;
    for (const Question& question : m_questions)
        if (std::ranges::find(question.reasons, reason) != question.reasons.end() && !question.popUp.expired())
            closes.push_back(question.close);
    std::erase_if(m_questions,
                  [&](const Question& q) { return std::ranges::find(q.reasons, reason) != q.reasons.end(); });
    for (const auto& close : closes)
        close();
    Update();
}

void PopUpStack::Update() {
    // Reopening a question asks it again, which must not reveal another meanwhile.
    if (m_updating)
        return;
    m_updating = true;
    const auto gone = [](const Question& q) {
        const auto popUp = q.popUp.lock();
        return !popUp || !popUp->Parent();
    };
    std::erase_if(m_questions, gone);
    while (!m_questions.empty() && !m_questions.front().shown) {
        const auto popUp = m_questions.front().popUp.lock();
        auto* panel = dynamic_cast<Panel*>(popUp.get());
        // One that waited through a change of the stage is made again for this one, and keeps its turn.
        if (panel && panel->reopen &&
            (panel->madeOnStage.x != Main::_screenWidth || panel->madeOnStage.y != Main::_screenHeight)) {
            const auto reopen = panel->reopen; // Opening retires the old one.
            const Panel* made = reopen(*panel);
            std::erase_if(m_questions, gone);
            const auto at =
                std::ranges::find_if(m_questions, [&](const Question& q) { return q.popUp.lock().get() == made; });
            if (made && made != panel && at != m_questions.end()) {
                std::rotate(m_questions.begin(), at, at + 1);
                continue;
            }
            if (!popUp->Parent())
                continue;
        }
        m_questions.front().shown = true;
        Raise(popUp);
        popUp->visible = true;
        if (panel)
            common::KeepInWindow(*panel);
    }
    m_updating = false;
}

const DisplayObject* PopUpStack::Shown() const {
    for (const Question& question : m_questions)
        if (const auto popUp = question.popUp.lock(); popUp && popUp->Parent() && question.shown)
            return popUp.get();
    return nullptr;
}

bool PopUpStack::Waiting(const DisplayObject* popUp) const {
    return std::ranges::any_of(m_questions,
                               [&](const Question& q) { return !q.shown && q.popUp.lock().get() == popUp; });
}

} // namespace brisq
