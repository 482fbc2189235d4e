#pragma once

namespace balvento {

class Navigation;

// In a page only. Starts the program: with the activity the page's link
// carries in its fragment (index.html#Vo1=40&Oo1=30&t=8), straight on the
// simulation screen; without one, on the title screen. Each later change of
// the fragment opens its activity too. navigation outlives the page.
void followPageLink(Navigation& navigation);

}  // namespace balvento
