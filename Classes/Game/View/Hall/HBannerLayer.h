#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Views/HScrollView.h"
#include "Update/ILoadSink.h"

// The strip of promotional pictures at the bottom of the hall: pictures missing on the device are
// downloaded (each from its own address) and replace the placeholder when they arrive; the strip pages
// back and forth, and a tap opens the feature of the banner's kind. While downloads are pending the
// manager holds the panel; removing the panel cancels them.
class HBannerLayer : public HBaseLayer, public ILoadSink, public HScrollViewDelegate {
public:
    static constexpr std::size_t kNameLimit = 64;
    static constexpr std::size_t kBaseLimit = 256;
    static constexpr float kPageWidth = 415.0f;
    static constexpr float kDefaultPageInterval = 2.0f;
    static constexpr float kMinPageInterval = 1.0f;
    static constexpr int kDotsTag = 20;
    static constexpr int kScrollTag = 21;

    static HBannerLayer* create();
    ~HBannerLayer() override;

    // Picture address -> banner kind. Names that are empty, too long, hold a separator or are a dot segment
    // are refused with a log line.
    void SetBannerResoure(const std::map<std::string, int>& banners);
    // The server's interval, at least kMinPageInterval; one that is not a number keeps the default.
    void setPageInterval(float seconds);
    float getPageInterval() const { return interval_; }
    void showUI() override;
    void removeUI() override;
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void onUpdateBanner(float dt);
    void updatePageNum();
    int getCurrentPage() const { return page_; }
    int getPageCount() const { return pageCount_; }
    const std::map<std::string, int>& getBanners() const { return banners_; }
    const std::vector<std::string>& getDownloadList() const { return downloads_; }
    // The sprite of the banner of that file name, or null.
    eng::Node* getBannerSprite(const std::string& name) const;

    void onProgress(int percent) override { (void)percent; }
    void onLoaded(bool succeeded) override { (void)succeeded; }
    void onFileLoaded(const std::string& path) override;
    void onFileLoadedFailed(const std::string& path) override;
    void aquire() override { retain(); }
    void unaquire() override { release(); }

    // The file-name part of an address (after the last "/"), or "" when it is not a safe name.
    static std::string safeFileName(const std::string& text);

private:
    HBannerLayer() = default;
    void runKind(int kind);
    void startDownloads();

    std::map<std::string, int> banners_;
    std::map<std::string, std::string> bases_;
    std::vector<std::string> downloads_;
    int page_ = 1;
    int pageCount_ = 0;
    bool backward_ = false;
    float interval_ = kDefaultPageInterval;
    HScrollView* scroll_ = nullptr;
    eng::Node* container_ = nullptr;
    eng::Node* dots_ = nullptr;
};
