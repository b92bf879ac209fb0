#include "content/meta/Tasks.h"

#include <set>

#include "content/kit/Kit.h"
#include "content/models/Poster.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "screens/tasks/FacebookManager.h"
#include "screens/tasks/ShareManager.h"
#include "screens/tasks/TaskItems.h"
#include "screens/tasks/TasksWindow.h"

namespace content {
namespace {

/// The class of a row, by its name.
enum class TaskKind { Feed, Picture, Clip, Post };

engine::EnumNames<TaskKind> NamesOf(TaskKind) {
    return {{TaskKind::Feed, "TaskItemFBShare"},
            {TaskKind::Picture, "TaskItemInstShare"},
            {TaskKind::Clip, "TaskItemTikTokShare"},
            {TaskKind::Post, "TaskItemTwitterShare"}};
}

struct TaskRow {
    int Id = 0;
    TaskKind Type = TaskKind::Feed;
    std::string Title;
    TaskData Data;

    void Describe(engine::Fields& fields) {
        fields("Id", Id);
        fields("Type", Type);
        fields("Title", Title);
        fields("Data", Data);
    }
};

struct TasksSettings {
    std::vector<TaskRow> Tasks;
    /// assets/sprites/NAME.svg, shared where the game's own picture cannot be rendered.
    std::string SharedPicture = "share-picture";

    void Describe(engine::Fields& fields) {
        fields("Tasks", Tasks);
        fields("SharedPicture", SharedPicture);
        std::set<int> ids;
        for (const auto& row : Tasks) fields.Require(ids.insert(row.Id).second, "Tasks", "must not repeat an Id");
    }
};

constexpr Vector2 PanelSize{660, 960};
constexpr Vector2 RowSize{620, 150};
constexpr float FirstRowY = 140;
constexpr float RowStep = 166;
constexpr float RewardX = 102;

struct Badge {
    Color color;
    const char* icon;
};

Badge BadgeOf(TaskKind kind) {
    switch (kind) {
        case TaskKind::Feed: return {palette::Orange, "share"};
        case TaskKind::Picture: return {palette::Blue, "picture"};
        case TaskKind::Clip: return {palette::Gem, "heart"};
        case TaskKind::Post: return {palette::Purple, "star"};
    }
    return {palette::Blue, "share"};
}

TaskViewItem& AddTaskComponent(RectObject& row, TaskKind kind) {
    switch (kind) {
        case TaskKind::Feed: return row.Add<TaskItemFBShare>();
        case TaskKind::Picture: return row.Add<TaskItemInstShare>();
        case TaskKind::Clip: return row.Add<TaskItemTikTokShare>();
        case TaskKind::Post: return row.Add<TaskItemTwitterShare>();
    }
    return row.Add<TaskItemFBShare>();
}

engine::Image& ResultBall(RectObject& group, Color color, const std::string& icon) {
    auto& ball = kit::Ball(group, {}, 78, color);
    kit::Icon(ball, {}, 44, icon);
    return ball;
}

TaskViewItem& AddRow(RectObject& panel, const TaskRow& settings, float y) {
    auto& row = kit::Group(panel, fmt::format("Task{0}", settings.Id), {0, y}, RowSize);
    auto& task = AddTaskComponent(row, settings.Type);
    task.id = settings.Id;
    task.data = settings.Data;
    kit::Card(row, {}, RowSize);

    const auto badge = BadgeOf(settings.Type);
    kit::Icon(kit::Ball(row, {-248, 0}, 100, badge.color), {}, 56, badge.icon);
    kit::Label(row, {-82, 0}, {200, 110}, settings.Title, {34, palette::Ink, kit::Align::Left, true});

    auto& reward = kit::Group(row, "Reward", {RewardX, 0}, {130, 70});
    task.rewardGroup = reward;
    task.rewardIcon = kit::Icon(reward, {-40, 0}, 56);
    task.rewardText = kit::Label(reward, {32, 0}, {76, 56}, "", {40, palette::White, kit::Align::Left});

    auto& result = kit::Hidden(kit::Group(row, "Result", {RewardX, 0}, {90, 90}));
    task.rewardResultGroup = result;
    task.successIcon = ResultBall(result, palette::Green, "check");
    task.failureIcon = ResultBall(result, palette::Red, "close");

    task.button = kit::IconButton(row, "ShareTask", {245, 0}, palette::Green, "share", 104);
    return task;
}

/// The bar over all the tasks, and the bonus at its end.
void AddProgress(TasksWindow& window, RectObject& panel) {
    auto& plate = kit::Plate(panel, {0, 318}, {RowSize.x, 170});
    kit::Label(plate, {-95, 40}, {390, 50}, "DO THEM ALL FOR A BONUS", {30, palette::Ink});
    window.progressBar = kit::Bar(plate, {-95, -26}, {390, 58}, palette::Green);

    auto& bonus = kit::Group(plate, "FinalReward", {205, 6}, {170, 150});
    window.finalRewardGroup = bonus;
    kit::Icon(bonus, {0, 16}, 112, "chest");
    kit::Icon(bonus, {-58, -52}, 40, "gem");
    kit::Label(bonus, {-18, -52}, {44, 36}, "10", {30});
    kit::Icon(bonus, {28, -52}, 40, "drink");
    kit::Label(bonus, {66, -52}, {44, 36}, "10", {30});

    auto& check = kit::Hidden(kit::Ball(bonus, {52, 50}, 64, palette::Green));
    kit::Icon(check, {}, 38, "check");
    window.finalRewardCheckmark = check.Object();
}

void BuildWindow(const Stage& stage, const TasksSettings& settings) {
    auto& window = kit::Window<TasksWindow>(stage, "TasksWindow");
    kit::Backdrop(window);
    auto& panel = kit::Panel(window, PanelSize, "TASKS", palette::Orange, {0, -30});
    window.closeButton = kit::CloseButton(panel, "CloseTasks");

    AddProgress(window, panel);
    float y = FirstRowY;
    for (const auto& row : settings.Tasks) {
        window.taskItems.emplace_back(AddRow(panel, row, y));
        y -= RowStep;
    }
}

/// Renders the game's picture once, and hands its pixels to the share, which saves them as a file. Until then, and
/// where nothing is drawn, the settings' picture is shared.
class PictureDeveloper : public Component {
public:
    /// As large as the picture is drawn alone.
    static constexpr engine::Vector2Int Size{512, 256};

    Ref<ShareManager> share;
    engine::SpritePtr picture;

private:
    /// As soon as there is something to draw with.
    void OnUpdate() override {
        if (!engine::Renderer::Exists()) return;
        SetEnabled(false);
        engine::Material material;
        material.texture = picture;
        // The model's picture leaves a clear margin around the scene, widest below it, where the scene leans back;
        // a shared picture is filled to its edges.
        material.textureScale = Vector2(PictureShare);
        material.textureOffset = Vector2((1 - PictureShare) / 2, 0.075f);
        target.Blit(material);
        PaintLogo();
        target.ReadBack([share = share](std::optional<engine::Texture> pixels) {
            if (pixels && share) share->screenshot = engine::Sprite::FromTexture(std::move(*pixels));
        });
    }

    /// The menu's logo over the sky, on a canvas of its own that no frame shows, and that goes once it is drawn.
    void PaintLogo() {
        auto& canvas = Object().AddRect("ShareLogo", {}, LogoArea.Size());
        canvas.Add<engine::Canvas>(engine::Canvas::Mode::World).SetEnabled(false);
        kit::Logo(canvas, {0, 155});
        target.Paint(canvas.Get<engine::Canvas>(), LogoArea);
        canvas.Destroy();
    }

    /// The middle of the model's picture that the shared one shows.
    static constexpr float PictureShare = 0.89f;

    /// The picture's share of the logo's canvas: twice as wide as high, as the picture is.
    static constexpr engine::Rectangle LogoArea{{-600, -300}, {600, 300}};

    engine::RenderTarget target{Size};
};

}  // namespace

void BuildTasks(const Stage& stage) {
    const auto settings = stage.config.Load<TasksSettings>("TasksWindow");
    BuildWindow(stage, settings);

    stage.AddConfigured<FacebookManager>("FacebookManager");
    auto& share = stage.AddConfigured<ShareManager>("ShareManager");
    share.screenshot = engine::Sprite::Named(settings.SharedPicture);
    auto& developer = share.Object().Add<PictureDeveloper>();
    developer.share = share;
    developer.picture = SharePicture();
}

}  // namespace content
