#pragma once

#include "game/core/View.h"
#include "game/shows/Word.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Flies the letters of a word in, one after another, from the art of the machine that is being played.
/// The word is at rest within 0.9 s, and glitters until the host disposes the show.
class LetterShow : public View {
public:
    LetterShow(App& app, Word word);

    /// Builds the show and starts its sounds and flights. Once a show.
    void baseSetup();

private:
    struct Flight {
        const Word::Letter& letter;
        Ref<Image> picture;
        Ref<ParticleSystem> particles;
    };

    /// The leg that ends at the key point of that index, and then the rest.
    void fly(const Flight& flight, std::size_t key);

    const Word word_;
};

class FreeSpinAnim : public LetterShow {
public:
    explicit FreeSpinAnim(App& app);
};

class BonusGameAnim : public LetterShow {
public:
    explicit BonusGameAnim(App& app) : LetterShow(app, bonusGameWord()) {}
};

} // namespace game
