/*
 * Times a frame of a thousand moving walkers, first plain, then shifted off screen, then with
 * colour effects, against a floor of direct OpenGL calls that draws a similar set of quads. Crowd
 * builds its scene once, and measure() draws one frame before the timed ones, so set-up and the
 * first placement stay out of the figures. Both routes take positions from walker_position and
 * pixels from walking_sheet, which keeps them comparable.
 */
#include "platform/display/Image.h"
#include "platform/display/RowContainer.h"
#include "platform/display/TextField.h"
#include "platform/graphics/Drawing.h"
#include "support/TestStage.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <random>

using namespace platform;

namespace {

// The vertex shader in bare_program has half of this size, 640 by 360, written into it, so the two
// must change together.
constexpr Vec2 SCREEN{1280, 720};
constexpr Vec2 CELL{32, 48};
constexpr int WALKERS = 1000;
constexpr int SHEETS = 300;

/// Where walker `i` stands at a given frame: scattered over the screen, each drifting its own way.
Vec2 walker_position(int i, int frame)
{
    // Seeding from i alone gives a walker the same start and direction in each frame and each run.
    std::minstd_rand random(7919 * i + 1);
    random.discard(2);
    const auto along = [&](double length) {
        const int room = static_cast<int>(length);
        const int start = static_cast<int>(random() % room);
        // Adding room - 1 per frame equals subtracting 1 modulo room, but never yields a negative
        // remainder. With room 1248, start 5 and frame 10, 5 + 10 * 1247 = 12475 leaves 1243,
        // which is 5 - 10 wrapped round.
        return static_cast<double>((start + frame * (random() % 2 == 0 ? 1 : room - 1)) % room);
    };
    const double x = along(SCREEN.x - CELL.x);
    return {x, along(SCREEN.y - CELL.y)};
}

/// Three columns by four rows of figures.
Bitmap walking_sheet(Rgb color)
{
    Drawing figures;
    for (int cell = 0; cell < 12; ++cell) {
        const int column = cell % 3;
        const int row = cell / 3;
        const Vec2 corner{CELL.x * column, CELL.y * row};
        figures.fill(Path::rectangle({corner.x + 4, corner.y + 2, 24, 44}, 10), {color});
    }
    // Three cells of 32 by four of 48. draw_floor repeats this size in its texture upload.
    Bitmap sheet(96, 192);
    sheet.draw(figures);
    return sheet;
}

/// The walkers, each with one of many sheets, over opaque land.
struct Crowd : support::TestStage {
    std::shared_ptr<Container> world = stage.add<Container>();
    std::shared_ptr<RowContainer> rows;
    std::vector<std::shared_ptr<DisplayObject>> walkers;
    int frame = 0;

    Crowd()
    {
        const auto land = world->add<Image>(Texture(Bitmap(2048, 2048, opaque(0x508030))));
        land->set_scale(2);
        land->set_blend_mode(BlendMode::NONE);
        rows = world->add<RowContainer>();

        std::vector<Texture> sheets;
        for (int i = 0; i < SHEETS; ++i)
            sheets.emplace_back(walking_sheet(i * 0x0B1D37));
        // Walkers 0, 300, 600 and 900 share a sheet, while neighbours in the list differ. They
        // enter the rows only at the first draw_next_frame().
        for (int i = 0; i < WALKERS; ++i)
            walkers.push_back(std::make_shared<Image>(sheets[i % SHEETS].region({0, 0, CELL.x, CELL.y})));
    }

    void draw_next_frame()
    {
        ++frame;
        for (int i = 0; i < WALKERS; ++i) {
            walkers[i]->set_position(walker_position(i, frame));
            // The row is the walker's y, a whole number from 0 to 671, and it is given again after
            // each move so that the order follows the position.
            rows->place(walkers[i], static_cast<int>(walkers[i]->y()));
        }
        window.draw();
    }

    void measure(benchmark::State& state)
    {
        draw_next_frame();
        for ([[maybe_unused]] auto iteration : state)
            draw_next_frame();
        const RenderStats stats = window.render_stats();
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["quads"] = stats.quads;
        // The shift drops the fraction: anything under 1 MiB counts as 0.
        state.counters["texture_MB"] = static_cast<double>(stats.textureBytes >> 20);
    }
};

void draw_crowd(benchmark::State& state)
{
    Crowd().measure(state);
}

void draw_crowd_off_screen(benchmark::State& state)
{
    Crowd crowd;
    // Walkers have x from 0 to 1247, so this puts them all at 1280 or beyond, past the right edge,
    // while they still move and change rows.
    crowd.rows->set_x(SCREEN.x);
    crowd.measure(state);
}

/// The dearest frame of a game: tinted walkers in a grey world, night over it, and a screenful of labels.
void draw_crowd_with_effects(benchmark::State& state)
{
    Crowd crowd;
    crowd.world->set_color_matrix(ColorMatrix::greyscale());
    for (int i = 0; i < WALKERS; i += 10)
        crowd.walkers[i]->set_color_matrix(ColorMatrix::tint(0x0066CC, 0.5));
    // Scaled by 4, the 320-pixel square spans 1280 by 1280 and so covers the screen.
    const auto night = crowd.world->add<Image>(Texture(Bitmap(320, 320, opaque(0x404080))));
    night->set_scale(4);
    night->set_blend_mode(BlendMode::MULTIPLY);
    crowd.add_font("label", "Lato-Black.ttf", {.outline = 0.07});
    for (int i = 0; i < 50; ++i) {
        // Labels go on the stage and not in the world, so the world's grey matrix is not set on
        // any parent of theirs.
        crowd.stage.add<TextField>(crowd.stage.fonts(), 100, 20, "Label 1234", TextFormat{.size = 16})
            ->set_position(walker_position(i, 0));
    }
    crowd.measure(state);
}

GLuint bare_program()
{
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    // Pixels map to clip space with y turned over: (0, 0) becomes (-1, 1) and (1280, 720) becomes
    // (1, -1). Location 0 is the attribute that draw_floor fills.
    attach(GL_VERTEX_SHADER, "#version 300 es\nlayout(location = 0) in vec4 corner; out vec2 uv; void main() {"
                             "uv = corner.zw; gl_Position = vec4(corner.xy / vec2(640, -360) + vec2(-1, 1), 0, 1); }");
    attach(GL_FRAGMENT_SHADER, "#version 300 es\nprecision highp float; uniform sampler2D page; in vec2 uv;"
                               "out vec4 color; void main() { color = texture(page, uv); }");
    glLinkProgram(program);
    return program;
}

// Appends two triangles, six vertices of x, y, u, v. For an area at (100, 50) of 32 by 48, corner
// (1, 1) gives x 132 and y 98.
void add_bare_quad(std::vector<float>& vertices, const Rect& area, const Rect& source)
{
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        for (const double value : {area.x + corner.x * area.width, area.y + corner.y * area.height,
                                   source.x + corner.x * source.width, source.y + corner.y * source.height})
            vertices.push_back(static_cast<float>(value));
    }
}

/// The least that the crowd could cost: the same quads, from one texture, in one bare call.
void draw_floor(benchmark::State& state)
{
    support::TestStage screen;
    screen.window.draw();
    glUseProgram(bare_program());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // OpenGL copies the pixels during the call, so the temporary bitmap need only last until the
    // end of this statement.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 96, 192, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 walking_sheet(WHITE).premultiplied().data());
    // The default filter expects mipmaps; with only level 0 uploaded, the texture would be
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The colours are already multiplied by alpha, hence GL_ONE for the source.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<float> vertices;
    // This quad stands in for the land. Its source, from 0.1 to 0.2 both ways, is x 9.6 to 19.2
    // and y 19.2 to 38.4 on the sheet, inside the first figure.
    add_bare_quad(vertices, {0, 0, SCREEN.x, SCREEN.y}, {0.1, 0.1, 0.1, 0.1});
    for (int i = 0; i < WALKERS; ++i) {
        const Vec2 position = walker_position(i, 0);
        add_bare_quad(vertices, {position.x, position.y, CELL.x, CELL.y}, {0, 0, 1.0 / 3, 0.25});
    }
    // With no vertex array or buffer bound, the pointer below refers to the vector's own memory,
    // so the vector must not grow or go away while draw() is in use.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices.data());

    const auto draw = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
        // Waits for the drawing to end; otherwise the loop could time little more than the
        // queueing of commands.
        glFinish();
    };
    draw();
    for ([[maybe_unused]] auto iteration : state)
        draw();
    // Error flags persist until read, so this one check also catches a failure in the set-up, such
    // as a program that did not link.
    if (glGetError() != GL_NO_ERROR)
        state.SkipWithError("the bare call failed");
}

} // namespace

// The driver draws on threads of its own, so only the wall clock tells the cost.
BENCHMARK(draw_floor)->Name("draw/floor")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(draw_crowd)->Name("draw/crowd")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(draw_crowd_off_screen)->Name("draw/off_screen")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(draw_crowd_with_effects)->Name("draw/effects")->UseRealTime()->Unit(benchmark::kMillisecond);
