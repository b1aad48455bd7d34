#pragma once

#include <functional>

// A part of the window that is built when it is first needed, not at start-up.
class FirstUse
{
public:
    explicit FirstUse(std::function<void()> build) : m_build(std::move(build)) {}

    // Builds the part unless it is built (or being built: its own widgets are reached then).
    void ensure()
    {
        if (m_started)
            return;
        m_started = true;
        m_build();
    }
    bool isBuilt() const { return m_started; }

private:
    const std::function<void()> m_build;
    bool m_started = false;
};

// A widget of such a part: whoever reaches it through this member gets the part built first,
// so that code outside the window never sees the part missing.
template <typename W> class PartWidget
{
public:
    explicit PartWidget(FirstUse &part) : m_part(&part) {}
    // A copy (a braced list of widgets makes one) reaches the widget: the part is built.
    PartWidget(const PartWidget &other) : m_part(other.m_part), m_widget(other.get()) {}
    PartWidget &operator=(const PartWidget &) = delete;

    PartWidget &operator=(W *widget)
    {
        m_widget = widget;
        return *this;
    }
    W *get() const
    {
        m_part->ensure();
        return m_widget;
    }
    W *operator->() const { return get(); }
    operator W *() const { return get(); }

private:
    FirstUse *m_part;
    W *m_widget = nullptr;
};
