/*
 * Builds a whole level picture out of the game's sprites, a text mesh, a particle burst and a list
 * of interface commands, then draws it with the real renderer. World objects are created in the
 * engine and drawn from there, while the interface is handed to the draw call as a separate list.
 * One frame is drawn without text or interface to count draw calls, and a second with everything,
 * whose pixels are captured and sampled at known world positions. Sorting layers and sprites have
 * to be loaded before any of this is drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/particle_system.hpp"
#include "engine/anim/sprite_renderer.hpp"
#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/text_mesh.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

// The first level's look with the game's own art: the valley's parallax background, ground, hero, monster,
// pickups, finish flag and the play display. Writes game_art_scene.png next to the test so the
// picture can be looked at; checks that the parts show where they stand.
class GameArtSceneTest : public testing::EngineTest {
 protected:
  // The frame name serves as both the object's name and its sprite. The renderer component is
  // returned so that a caller can go on to flip it or reach its object.
  SpriteRenderer* put(const char* frame, Vec2 at, Vec2 scale = {1, 1}, const char* layer = "Default",
                      int order = 0) {
    Object* o = engine->createObject(frame);
    o->setPosition(at);
    o->setLocalScale(scale);
    auto* s = o->addComponent<SpriteRenderer>();
    s->sprite = frame;
    s->sortingLayer = layer;
    s->sortingOrder = order;
    return s;
  }
  static UiDrawCommand image(const char* sprite, UiRect r, Color c = Color::white()) {
    UiDrawCommand cmd;
    cmd.sprite = sprite;
    cmd.rect = r;
    cmd.color = c;
    return cmd;
  }
  static UiDrawCommand text(const std::string& s, UiRect r, float size, TextAlign align = TextAlign::Left) {
    UiDrawCommand cmd;
    cmd.kind = UiDrawCommand::Kind::Text;
    cmd.text = s;
    cmd.rect = r;
    cmd.fontSize = size;
    cmd.align = align;
    cmd.bold = true;
    cmd.outlineWidth = 0.25f;
    cmd.outlineColor = {0.1f, 0.08f, 0.14f, 1};
    return cmd;
  }
};

TEST_F(GameArtSceneTest, FirstLevelLooksRight) {
  Renderer renderer;
  RendererSettings s;
  s.width = 1280;
  s.height = 720;
  ASSERT_TRUE(renderer.open(s));
  ASSERT_TRUE(renderer.loadSortingLayers(std::string(VELBRIN_CONTENT_DIR) + "/config/sorting_layers.json"));
  ASSERT_EQ(renderer.loadSprites(std::string(VELBRIN_CONTENT_DIR) + "/sprites"), 0);

  // The orders 1 to 3 stack the three sheets from far to near within the one layer.
  put("bg_valley_far", {0, -1}, {1, 1}, "Background", 1);
  put("bg_valley_mid", {0, -1.5f}, {1, 1}, "Background", 2);
  put("bg_valley_near", {0, -2}, {1, 1}, "Background", 3);
  // Tiles are centred on half units, so the columns run from x = -15 to 16 and their five rows
  // from y = 0 down to -5, the lower edge of the view set further down.
  for (int x = -15; x <= 15; ++x) {
    if (x == 4 || x == 5) continue;  // a pit
    // The columns on either side of the pit, 3 and 6, take the tiles that end in an edge on that
    // side.
    const char* top = x == 3 ? "ground_top_right" : x == 6 ? "ground_top_left" : "ground_top";
    const char* side = x == 3 ? "ground_right" : x == 6 ? "ground_left" : "ground_fill";
    put(top, {x + 0.5f, -0.5f});
    for (int y = 1; y < 5; ++y) put(side, {x + 0.5f, -0.5f - y});
  }
  for (int x = 0; x < 3; ++x) put("platform_stone", {4.5f + x, 3.25f});
  SpriteRenderer* hero = put("hero_idle_0", {-5, 0}, {1, 1}, "Characters");
  put("hero_run_2", {-9, 0}, {1, 1}, "Characters");
  put("hero_slash1_1", {-1.5f, 0}, {1, 1}, "Characters");
  SpriteRenderer* monster = put("monster_walk_1", {1.5f, 0}, {1, 1}, "Characters");
  monster->flipX = true;
  put("monster_hurt_0", {9, 0}, {1, 1}, "Characters")->flipX = true;
  // All six coin frames stand side by side, so each can be judged in the picture.
  for (int i = 0; i < 6; ++i)
    put(("coin_" + std::to_string(i)).c_str(), {-12.0f + i, 2.5f}, {1, 1}, "Default", 1);
  put("health_pack", {4.5f, 4.2f});
  put("ammo_pack", {6.5f, 4.2f});
  put("shuriken_0", {0.2f, 1.0f}, {1, 1}, "Effects")->object().setLocalRotation(20);
  put("finish_flag_1", {12.5f, 0}, {1, 1}, "Default", 1);

  Object* hit = engine->createObject("Damage");
  hit->setPosition({1.5f, 2.2f});
  auto* number = hit->addComponent<TextMesh>();
  number->text = "-12";
  number->fontSize = 8;
  number->color = {1, 0.35f, 0.3f, 1};
  number->bold = true;
  number->outlineWidth = 0.3f;
  number->sortingLayer = "Effects";

  Object* sparks = engine->createObject("Sparks");
  sparks->setPosition({-0.3f, 0.9f});
  auto* ps = sparks->addComponent<ParticleSystem>();
  ps->sprite = "particle_spark";
  ps->startSpeed = {1.5f, 3};
  ps->startSize = {0.3f, 0.5f};
  ps->startColor = {1, 0.95f, 0.6f, 1};
  ps->shapeAngle = 60;
  // With no steady rate, the sparks come from the burst alone.
  ps->rateOverTime = 0;
  ps->bursts = {{0, 12}};
  ps->sortingLayer = "Effects";
  ps->play();
  // Moves the sparks on by hand before the picture is taken: at speeds of 1.5 to 3 they get about
  // 0.18 to 0.36 units away from the start instead of lying on one spot.
  ps->advance(0.12f);

  UiDrawList hud;
  // Commands are listed from back to front: a panel or button comes before the icon or label that
  // lies on it.
  hud.commands.push_back(image("ui_panel", {20, 16, 420, 112}));
  hud.commands.push_back(image("icon_heart", {36, 30, 40, 40}));
  hud.commands.push_back(image("ui_bar_back", {86, 36, 250, 28}));
  UiDrawCommand fill = image("ui_bar_fill", {90, 40, 242 * 0.7f, 20}, {0, 1, 0, 1});
  // A bar 70% full is cut, not squeezed: the width is 242 * 0.7 = 169.4 and the texture is read
  // only up to 0.7 as well. The two factors have to change together.
  fill.uv = {0, 0, 0.7f, 1};
  hud.commands.push_back(fill);
  hud.commands.push_back(text("70", {346, 30, 80, 40}, 28));
  hud.commands.push_back(image("icon_coin", {36, 78, 32, 32}));
  hud.commands.push_back(text("12", {74, 76, 80, 36}, 26));
  hud.commands.push_back(image("icon_shuriken", {160, 78, 32, 32}));
  hud.commands.push_back(text("5", {198, 76, 80, 36}, 26));
  hud.commands.push_back(image("icon_clock", {560, 20, 40, 40}));
  hud.commands.push_back(text("300", {606, 20, 120, 40}, 32));
  hud.commands.push_back(text("SCORE : 0000000120", {760, 22, 400, 36}, 26, TextAlign::Right));
  hud.commands.push_back(image("ui_button", {1180, 16, 80, 64}));
  hud.commands.push_back(image("icon_pause", {1204, 32, 32, 32}));
  hud.commands.push_back(image("ui_joystick_base", {40, 470, 200, 200}, {1, 1, 1, 0.85f}));
  hud.commands.push_back(image("ui_joystick_knob", {100, 530, 96, 96}, {1, 1, 1, 0.9f}));
  hud.commands.push_back(image("ui_btn_shuriken", {900, 560, 110, 110}, {1, 1, 1, 0.9f}));
  hud.commands.push_back(image("ui_btn_sword", {1020, 470, 120, 120}, {1, 1, 1, 0.9f}));
  hud.commands.push_back(image("ui_btn_jump", {1140, 560, 120, 120}, {1, 1, 1, 0.9f}));
  hud.commands.push_back(image("ui_button_green", {520, 600, 240, 72}));
  hud.commands.push_back(text("PLAY", {520, 600, 240, 66}, 34, TextAlign::Center));

  View view;
  // With a half height of 8 the view covers y = -5 to 11, 45 pixels to a unit at 720 lines, and
  // about 14.2 units to either side.
  view.center = {0, 3};
  view.halfHeight = 8;
  frames(1);
  // Every sprite and particle of the world comes from the one atlas page: one draw call.
  number->setEnabled(false);
  // The damage number is text and not an atlas sprite, so it is hidden, and the interface left
  // out, while draw calls are counted.
  renderer.drawFrame(*engine, view, nullptr);
  // The ground has 29 columns of 5 tiles, 145 quads, so passing 150 takes other sprites or sparks
  // as well.
  EXPECT_GT(renderer.stats().quadsDrawn, 150);
  EXPECT_EQ(renderer.stats().drawCalls, 1);
  number->setEnabled(true);
  renderer.drawFrame(*engine, view, &hud);
  EXPECT_EQ(Log::errorCount(), 0);

  // The hero's tunic blue shows at his chest, the grass at the ground line, the sky up top.
  auto pixels = renderer.capture();
  // Turns a world position into an index in the captured rows. There is no bounds check, so the
  // position must lie inside the view.
  auto at = [&](Vec2 world) {
    Vec2 p = view.toScreen(world, 1280, 720);
    return pixels[size_t(p.y) * 1280 + size_t(p.x)];
  };
  const SpriteRegion* r = renderer.sprites().find(hero->sprite);
  ASSERT_NE(r, nullptr);
  // Twelve sixteenths of a unit above the hero's feet, and half a sixteenth right of his middle so
  // that the sample does not fall on the border between two art pixels.
  Rgba chest = at({-5 + 0.5f / 16, 12.0f / 16});
  EXPECT_GT(chest.b, chest.r) << "tunic";
  Rgba grass = at({-2.3f, -0.2f});
  EXPECT_GT(grass.g, grass.r) << "grass";
  Rgba sky = at({0, 10.5f});
  EXPECT_GT(sky.b, 150) << "sky";
  // Failed colour checks above do not end the test, so the picture is still written when one of
  // them needs looking into.
  renderer.screenshot((std::filesystem::current_path() / "game_art_scene.png").string());
}

}  // namespace
}  // namespace engine
