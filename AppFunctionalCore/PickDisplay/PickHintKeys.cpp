/*
 * Holds the hint keys in function-local static tables, so the references handed out stay valid
 * between calls. A flag chooses between two ready tables where there are two. STAPick.cpp copies
 * the keys into a record by index, so an entry's position is what gives it its use.
 */
#include "AppFunctionalCore/PickDisplay/PickHintKeys.h"

namespace PickDisplay {

// Both tables must keep one order, because callers index the result without knowing which they
// got: ScaleList reads e[0], e[10] and e[11], RotateList e[1] to e[8], and Fill e[9] while an
// object is edited.
const KeySet& EdgeKeys(bool allOfTreeType4) {
    static const KeySet general{
        L"880f206f-63d7-69a7-4fa0-ef9ad9a7b6af", L"a0c575de-c406-f595-4692-ee87555d8a84",
        L"dfb93616-7a23-96b6-4949-6fea53298112", L"1c0045af-00b4-36bb-48bb-177ef481c8fe",
        L"538d5627-b34c-6d80-4e9f-eb203451e2a5", L"78b30ef6-0507-28aa-49a1-49064a6f71c6",
        L"bea277d5-92ca-9286-4961-4abe732c1ebf", L"c95525c5-95b2-81bd-4515-8b274758c542",
        L"5ad5f485-5f81-9187-4f70-8d2250880e3d", L"8ab6d932-db66-deb5-4a65-264d616a4e3b",
        L"4d51836a-9fc6-0296-4adb-465ea65f649d", L"da22fc43-5b17-3aa0-493d-4138d088b319"};
    static const KeySet type4{
        L"1738a8b5-3710-6ca9-40aa-01a7a7b7c7f7", L"67eff09c-52a4-0fad-4b42-cd5a746f08f9",
        L"d8e02044-9088-f682-4fac-f561a23d3a29", L"25304e71-f9af-ad9f-41e9-46c2b4c971b6",
        L"a4ba9d91-9ba6-b8ad-4a3a-19ace2bda027", L"6abbddcd-415d-c7b4-4515-7520c81b4732",
        L"d03ceb49-ec4e-a0a4-4bca-847b1ee88993", L"9bdbc44f-9673-18a6-4806-fa8c52edeaaa",
        L"9e61db67-9034-9fb3-4f0a-102bc3180cdd", L"2232388c-caca-9798-40b9-3803ca4d9dd3",
        L"6de772fc-93db-5aa9-4fbd-f680dd71d5d5", L"a1b731d8-a143-1fbd-4994-467bb01d6f06"};
    return allOfTreeType4 ? type4 : general;
}

// RotateList copies all three to places 11 to 13; for a guideline in rotate mode Fill also puts
// [1] at place 4 and [0] at place 8.
const std::array<const wchar_t*, 3>& FixedKeys() {
    static const std::array<const wchar_t*, 3> keys{L"604c49c3-4e0b-434b-afe2-3b7f1e0709a5",
                                                    L"773f4d08-6cd6-4a33-b76b-3ec93373011f",
                                                    L"ae22b88b-ad3f-54b8-4f83-3900ec953e39"};
    return keys;
}

const KeySet& TextFrameKeys(bool rightToLeft) {
    static const KeySet leftToRight{
        L"9fbb78e7-a513-53a6-44b3-5e0cb202ee5d", L"6595abcf-4659-62ac-4f9d-471bc5419e70",
        L"50a87267-46fa-a5b3-4d45-aff8e3b43fc4", L"73549fe6-3863-249c-4c2d-c6db4eb566de",
        L"14d0f286-0bfb-af86-4144-245e0776c2b5", L"0c0d72e7-020e-69ad-470c-138cfe945b00",
        L"fd21ad63-297c-8c80-4769-54ce9cf0679d", L"8770d7eb-91fd-ccac-4f94-6097fd80bd94",
        L"c557d742-803a-a9b5-4fe1-5eb0a186295d", L"67d0ba25-c076-52a5-4b5d-22da890e9d86",
        L"40aa9d3b-5db0-e7b9-4388-ec9ef321436b", L"ab72d647-deb5-4981-46da-3e71b447914d"};
    // Copied from leftToRight, which must therefore be declared first; a change to any entry but
    // 11 reaches both tables.
    static const KeySet rtl = [] {
        KeySet keys = leftToRight;
        keys[11] = L"ba516e6f-449c-20a9-45ed-a9d3b590e057";
        return keys;
    }();
    return rightToLeft ? rtl : leftToRight;
}

// Fill copies these to places 1 to 3. The key that is first for left to right is last for right to
// left.
const std::array<const wchar_t*, 3>& ThirdModeKeys(bool rightToLeft) {
    static const std::array<const wchar_t*, 3> leftToRight{L"cd6d163f-d66a-8ebe-4a26-77826def360c", L"",
                                                           L"8b7c195c-cd65-e4b5-4a39-650f7342ea88"};
    static const std::array<const wchar_t*, 3> rtl{L"a74432fa-0902-e2b3-4b22-f7a45b98ed8c", L"",
                                                   L"cd6d163f-d66a-8ebe-4a26-77826def360c"};
    return rightToLeft ? rtl : leftToRight;
}

}  // namespace PickDisplay
