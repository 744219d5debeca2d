// The avatar composer: the merge rule, the order of the four layers, the
// arrows' wrap, the random choice, and the calls that come before the part
// lists or with parts of unequal sizes.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "assets/asset_names.h"
#include "assets/asset_paths.h"
#include "menu/avatar_creator_script.h"
#include "platform/image.h"
#include "platform/png.h"
#include "platform/random.h"
#include "tests/menu/menu_fixture.h"

namespace menu_test {
namespace {

using platform::Picture;
using platform::PictureRef;
using Pixel = std::array<int, 4>;

PictureRef quadro(int w, int h, std::vector<Pixel> pixels, std::string name = "fixture") {
    auto p = std::make_shared<Picture>();
    p->width = w;
    p->height = h;
    p->name = std::move(name);
    for (const Pixel& px : pixels)
        for (int c : px) p->rgba.push_back(static_cast<std::uint8_t>(c));
    return p;
}

PictureRef tinta(Pixel px, std::string name) {
    return quadro(1, 1, {px}, std::move(name));
}

Pixel pixel(const Picture& p, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 4;
    return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

TEST(MergeTextures, LaysThePixelOverWithItsAlphaChannelByChannel) {
    struct Caso {
        const char* come;
        Pixel sotto, sopra, atteso;
    };
    const Caso casi[] = {
        {"opaque replaces", {10, 20, 30, 255}, {200, 100, 50, 255}, {200, 100, 50, 255}},
        {"transparent leaves", {10, 20, 30, 255}, {200, 100, 50, 0}, {10, 20, 30, 255}},
        // A + (B - A) * B.alpha, alpha included: 255 + (128 - 255) * 0.502 = 191.
        {"half blends, alpha too", {0, 0, 0, 255}, {200, 100, 50, 128}, {100, 50, 25, 191}},
        {"over nothing", {0, 0, 0, 0}, {200, 100, 50, 128}, {100, 50, 25, 64}},
    };
    for (const Caso& c : casi) {
        const PictureRef r =
            avatar_creator_script::MergeTextures(*tinta(c.sotto, "a"), *tinta(c.sopra, "b"));
        EXPECT_EQ(pixel(*r, 0, 0), c.atteso) << c.come;
    }
}

TEST(MergeTextures, UnequalSizesKeepTheFirstPicturesSizeAndPixelsWhereTheSecondHasNone) {
    const PictureRef largo =
        quadro(2, 2, {{1, 1, 1, 255}, {2, 2, 2, 255}, {3, 3, 3, 255}, {4, 4, 4, 255}});
    const PictureRef piccolo = tinta({9, 9, 9, 255}, "piccolo");
    const PictureRef r = avatar_creator_script::MergeTextures(*largo, *piccolo);
    ASSERT_EQ(r->width, 2);
    ASSERT_EQ(r->height, 2);
    EXPECT_EQ(pixel(*r, 0, 0), (Pixel{9, 9, 9, 255}));
    EXPECT_EQ(pixel(*r, 1, 0), (Pixel{2, 2, 2, 255}));
    EXPECT_EQ(pixel(*r, 1, 1), (Pixel{4, 4, 4, 255}));

    const PictureRef r2 = avatar_creator_script::MergeTextures(*piccolo, *largo);
    EXPECT_EQ(r2->width, 1);
    EXPECT_EQ(pixel(*r2, 0, 0), (Pixel{1, 1, 1, 255}));

    // A picture whose pixels do not match its size is read as having none.
    auto rotta = std::make_shared<Picture>(*largo);
    rotta->rgba.resize(3);
    EXPECT_EQ(pixel(*avatar_creator_script::MergeTextures(*largo, *rotta), 1, 1),
              (Pixel{4, 4, 4, 255}));
    EXPECT_EQ(avatar_creator_script::MergeTextures(*rotta, *largo)->rgba.size(), 16u);
}

// Hair over body, face over kit, then the second over the first. Pixel 0:
// face transparent, kit opaque: the kit shows over the hair. Pixel 1: kit and
// face both transparent: the second result is transparent and the hair
// shows. Pixel 2: a half face over a transparent kit, laid over the hair.
TEST(Composer, LaysHairOverBodyAndFaceOverKitThenTheSecondOverTheFirst) {
    const PictureRef body = quadro(3, 1, {{10, 10, 10, 255}, {10, 10, 10, 255}, {10, 10, 10, 255}});
    const PictureRef hairs = quadro(3, 1, {{50, 0, 0, 255}, {50, 0, 0, 255}, {50, 0, 0, 255}});
    const PictureRef kit = quadro(3, 1, {{0, 80, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    const PictureRef face = quadro(3, 1, {{0, 0, 200, 0}, {0, 0, 200, 0}, {0, 0, 200, 128}});
    const PictureRef r = avatar_creator_script::componi(body, hairs, kit, face);
    EXPECT_EQ(pixel(*r, 0, 0), (Pixel{0, 80, 0, 255}));
    EXPECT_EQ(pixel(*r, 1, 0), (Pixel{50, 0, 0, 255}));
    // kit+face there: (0, 0, 100, 64); over (50, 0, 0, 255) by 64/255.
    EXPECT_EQ(pixel(*r, 2, 0), (Pixel{37, 0, 25, 207}));
    // Laid the other way round (kit and face over the hair one by one) the
    // face would show blue at pixel 0.
    EXPECT_NE(pixel(*r, 0, 0)[2], 200);
}

TEST(Composer, MissingPartsGiveADefinedPictureNeverTheListsOwn) {
    const PictureRef solo = tinta({1, 2, 3, 255}, "solo");
    const PictureRef r = avatar_creator_script::componi(nullptr, nullptr, solo, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r, solo);
    EXPECT_EQ(pixel(*r, 0, 0), (Pixel{1, 2, 3, 255}));

    const PictureRef vuota = avatar_creator_script::componi(nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(vuota, nullptr);
    EXPECT_EQ(vuota->width, assets::avatar_part_side);
    EXPECT_EQ(vuota->height, assets::avatar_part_side);
    EXPECT_EQ(pixel(*vuota, 5, 5), (Pixel{0, 0, 0, 0}));
}

// The composer's screen on an object of its own, with small lists.
class ComposerTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        SceneObject& o = engine.scene().create("avatar_creator");
        o.set_active(false);
        composer = &o.add_component<avatar_creator_script>();
        for (auto* img : {&body, &hair, &kit, &face})
            *img = &o.create_child("anteprima").add_component<platform::Image>();
        composer->body_img = body;
        composer->hair_img = hair;
        composer->kit_img = kit;
        composer->face_img = face;
    }

    // Replaces the lists loaded from the assets by n pictures each.
    void liste(int capelli, int visi, int corpi, int abiti) {
        avatar_creator_script::carica_imagearray();
        auto lista = [](int n, int tono) {
            std::vector<PictureRef> out;
            for (int i = 0; i < n; ++i) out.push_back(tinta({tono, i, 0, 255}, std::to_string(i)));
            return out;
        };
        avatar_creator_script::imageArray_hairs = lista(capelli, 1);
        avatar_creator_script::imageArray_faces = lista(visi, 2);
        avatar_creator_script::imageArray_bodies = lista(corpi, 3);
        avatar_creator_script::imageArray_kit = lista(abiti, 4);
    }

    avatar_creator_script* composer = nullptr;
    platform::Image *body = nullptr, *hair = nullptr, *kit = nullptr, *face = nullptr;
};

TEST_F(ComposerTest, TheFirstShowStartsAtTheFirstPictureOfEachListAndTheArrowsWrap) {
    composer->object().set_active(true);  // created: the asset folders are read
    EXPECT_EQ(avatar_creator_script::imageArray_hairs.size(),
              static_cast<std::size_t>(assets::avatar_part_folders[0].count));
    EXPECT_EQ(body->picture, avatar_creator_script::imageArray_bodies.front());

    liste(3, 2, 1, 4);
    composer->select_left_hair();
    EXPECT_EQ(composer->hairs_index, 2);
    EXPECT_EQ(hair->picture, avatar_creator_script::imageArray_hairs[2]);
    composer->select_right_hair();
    EXPECT_EQ(composer->hairs_index, 0);
    composer->select_right_face();
    composer->select_right_face();
    EXPECT_EQ(composer->faces_index, 0);
    EXPECT_EQ(avatar_creator_script::tex_face, avatar_creator_script::imageArray_faces[0]);
    // A list of one picture stays on it either way.
    composer->select_left_body();
    composer->select_right_body();
    EXPECT_EQ(composer->body_index, 0);
    composer->select_left_kit();
    EXPECT_EQ(composer->kit_index, 3);
    EXPECT_EQ(kit->picture, avatar_creator_script::imageArray_kit[3]);

    // Reopening continues where the composer was.
    composer->object().set_active(false);
    composer->object().set_active(true);
    EXPECT_EQ(composer->kit_index, 3);
}

TEST_F(ComposerTest, EmptyListsGiveNoPartsAndNoCrash) {
    composer->object().set_active(true);
    liste(0, 0, 0, 0);
    composer->select_left_hair();
    composer->select_right_kit();
    composer->select_random();
    EXPECT_EQ(composer->hairs_index, 0);
    EXPECT_EQ(hair->picture, nullptr);
    const PictureRef r = avatar_creator_script::restituisci_avatar_a_caso();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->width, assets::avatar_part_side);
}

TEST_F(ComposerTest, TheRandomChoiceDrawsFaceHairBodyKitEachIndexAlike) {
    liste(3, 4, 5, 6);
    const int conte[4] = {3, 4, 5, 6};
    platform::random::seed(77);
    platform::Random copia = platform::random::source();
    std::vector<std::array<bool, 6>> visti(4, std::array<bool, 6>{});
    for (int giro = 0; giro < 200; ++giro) {
        const int f = copia.range(0, 4), h = copia.range(0, 3), b = copia.range(0, 5),
                  k = copia.range(0, 6);
        const PictureRef r = avatar_creator_script::restituisci_avatar_a_caso();
        ASSERT_EQ(avatar_creator_script::tex_face, avatar_creator_script::imageArray_faces[f]);
        ASSERT_EQ(avatar_creator_script::tex_hairs, avatar_creator_script::imageArray_hairs[h]);
        ASSERT_EQ(avatar_creator_script::tex_body, avatar_creator_script::imageArray_bodies[b]);
        ASSERT_EQ(avatar_creator_script::tex_kit, avatar_creator_script::imageArray_kit[k]);
        // Every part is opaque: the face, laid last, is what shows.
        EXPECT_EQ(pixel(*r, 0, 0), (Pixel{2, f, 0, 255}));
        visti[0][h] = visti[1][f] = visti[2][b] = visti[3][k] = true;
    }
    for (int l = 0; l < 4; ++l)
        for (int i = 0; i < conte[l]; ++i)
            EXPECT_TRUE(visti[l][i]) << "list " << l << " index " << i;
}

TEST_F(MenuTest, TheTablesRequestBeforeAnyPanelLoadsThePartsItself) {
    ASSERT_FALSE(avatar_creator_script::liste_caricate());
    const PictureRef r = avatar_creator_script::restituisci_avatar_a_caso();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->width, assets::avatar_part_side);
    EXPECT_EQ(r->height, assets::avatar_part_side);
    // The ground under the person is opaque in every body.
    EXPECT_EQ(pixel(*r, assets::avatar_part_side / 2, 20)[3], 255);
    EXPECT_TRUE(platform::log::contains("restituisci_avatar_a_caso"));

    // The parts stay their files, none held decoded, and the avatar is the
    // merge of the four chosen ones read whole.
    for (const auto* lista :
         {&avatar_creator_script::imageArray_hairs, &avatar_creator_script::imageArray_faces,
          &avatar_creator_script::imageArray_bodies, &avatar_creator_script::imageArray_kit}) {
        ASSERT_FALSE(lista->empty());
        for (const PictureRef& parte : *lista) EXPECT_TRUE(parte->rgba.empty()) << parte->name;
    }
    auto intera = [](const PictureRef& parte) {
        return platform::png::load_file(parte->file->path, parte->name).picture;
    };
    const PictureRef attesa = avatar_creator_script::componi(
        intera(avatar_creator_script::tex_body), intera(avatar_creator_script::tex_hairs),
        intera(avatar_creator_script::tex_kit), intera(avatar_creator_script::tex_face));
    EXPECT_EQ(r->rgba, attesa->rgba);
}

}  // namespace
}  // namespace menu_test
