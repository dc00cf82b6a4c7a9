#pragma once

// A yes/no choice of the user kept in the user's settings (not in the installation's
// files), e.g. a box of the program the user ticked; off until the user turns it on.
class UserChoice {
public:
    explicit constexpr UserChoice(const char* key) : m_key(key) {}

    bool Stored() const;
    void Store(bool on) const;

private:
    const char* m_key;
};
