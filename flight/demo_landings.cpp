// Made by generators/make_demo_landings.sh from best-landing; do not edit by hand.
//   generators/make_demo_landings.sh build/tools/best-landing 600 406
#include "flight/demo_landings.h"

namespace vesk {

const std::vector<DemoLanding>& DemoLandings() {
    static const std::vector<DemoLanding> landings = {
        // proven best (no landing at this height can score more than 97)
        {0, 406, 97, "--height 406 0 off@10 off@13 off@15 off@17 off@19 off@23 off@25 off@28 off@29 off@30 off@31 off@32 off@33 off@34 off@35 off@36 off@37 off@38 off@40 on@42 on@43 on@44 on@45 off@46 on@48 on@49 on@50 on@51 on@52 on@53 on@54 on@55 on@56 on@57 on@58 off@59 on@60 on@61 on@62 on@63 off@64 on@65 on@66 on@72 on@74 on@76 on@78 on@81 off@84 on@85 on@91 on@92 on@93 on@94 on@95 on@96 on@97 on@101 on@103 on@104 on@106 on@107 on@108 on@109 on@110 on@111 on@112 on@113 on@114 on@115 off@116 on@117 off@118 on@119 off@120 on@121 on@122 on@123 on@124 on@128 on@130 on@132 off@134 on@135 on@137 on@139 on@142 on@147 on@153 on@158 on@160 on@161 on@162 on@163 on@164 on@165 on@166 on@167 on@168 on@169 on@170 on@171 on@172 on@173 on@174 on@175 off@176 on@177 on@178 on@184 on@186 on@188 on@190 on@191 on@194 on@203 off@204"},
        // proven best (no landing at this height can score more than 97)
        {1, 406, 97, "--height 406 1 off@10 off@13 off@15 off@17 off@19 off@23 off@25 off@28 off@29 off@30 off@31 off@32 off@33 off@34 off@35 off@36 off@37 off@38 off@40 on@42 on@43 on@44 on@45 off@46 on@48 on@49 on@50 on@51 on@52 on@53 on@54 on@55 on@56 on@57 on@58 off@59 on@60 on@61 on@62 on@63 off@64 on@65 on@66 on@72 on@74 on@76 on@78 on@81 off@84 on@85 on@91 on@92 on@93 on@94 on@95 on@96 on@97 on@101 on@103 on@104 on@106 on@107 on@108 on@109 on@110 on@111 on@112 on@113 on@114 on@115 off@116 on@117 off@118 on@119 off@120 on@121 on@122 on@123 on@124 on@128 on@130 on@132 off@134 on@135 on@137 on@139 on@142 on@147 on@153 on@158 on@160 on@161 on@162 on@163 on@164 on@165 on@166 on@167 on@168 on@169 on@170 on@171 on@172 on@173 on@174 on@175 off@176 on@177 on@178 on@184 on@186 on@188 on@190 on@191 on@194 on@203 off@204"},
        // proven best (every distinct state searched)
        {2, 406, 62, "--height 406 2 on@4 off@8 on@17 off@18 on@21 off@22 off@25 on@27 on@29 on@30 on@33 on@38 on@39 on@40 on@41 on@42 on@43 on@44 on@45 on@46 on@47 on@48 on@49 on@50 on@51 on@52 on@53 on@54 on@55 on@56 on@57 on@58 on@59 on@60 on@61 on@62 on@63 on@64 on@65 on@66 on@67 on@69 on@71 on@73 on@75 on@77 on@79 on@80 on@83 on@88 on@89 on@90 on@91 on@92 on@93 on@94 on@95 on@96 on@97 on@98 on@99 on@100 on@101 on@102 on@103 on@104 on@105 on@106 on@107 on@108 on@109 on@110 on@111 on@112 on@113 on@114 on@115 on@116 on@117 on@119 on@121 on@123 on@125 on@127 on@129 on@130 on@133 on@138 on@139 on@140 on@141 on@142 on@143 on@144 on@145 on@146 on@147 on@148 on@149 on@150 on@151 on@152 on@153 on@154 on@155 on@156 on@157 on@158 on@159 on@160 on@161 on@162 on@163 on@164 on@165 on@166 on@167 on@169 on@171 on@173 on@175"},
    };
    return landings;
}

const DemoLanding* FindDemoLanding(int level, int height) {
    for (const DemoLanding& landing : DemoLandings()) {
        if (landing.level == level && landing.height == height) return &landing;
    }
    return nullptr;
}

}  // namespace vesk
