import { defineService, found, png, type Sandbox } from "../core";
import { remembered } from "../make/remembered";
import { drawScenery, type Mood } from "../make/scenery";
import { daysAgo } from "../make/time";

export interface Article {
  slug: string;
  title: string;
  tag: "UPDATE" | "EVENT" | "STORE" | "NOTICE";
  publishedAt: string;
  body: string;
  /** The cover picture's mood; without one, the article has no picture. */
  cover?: Mood;
}

const articles = (): Article[] => [
  {
    slug: "a-quicker-start",
    title: "From Play to your world, quicker",
    tag: "UPDATE",
    publishedAt: daysAgo(0),
    cover: "sunset",
    body: `Press **Play** and Orvel takes care of the rest: the game, the right Java and your mods.

## What changed

- Files you already have are **never downloaded twice**
- Every version keeps its own mods, packs and worlds
- A crash now comes with a plain explanation and a fix to try

Tell us what you think on [our Discord](https://orvel.example/discord).`,
  },
  {
    slug: "build-weekend",
    title: "Build weekend: floating islands",
    tag: "EVENT",
    publishedAt: daysAgo(1),
    cover: "meadow",
    body: `Bring up to three friends and build an island in the sky. You have the whole weekend.

## Prizes

- **First place:** 5,000 coins and a cape of your own design
- **Everybody who finishes:** 250 coins`,
  },
  {
    slug: "night-sky-collection",
    title: "The Night Sky collection is here",
    tag: "STORE",
    publishedAt: daysAgo(4),
    cover: "night",
    body: "New capes, wings and hats for those who play after dark. Try everything on in the **Store** before you buy.",
  },
  {
    slug: "keep-your-account-safe",
    title: "Keep your account safe",
    tag: "NOTICE",
    publishedAt: daysAgo(9),
    cover: "frost",
    body: `Nobody from Orvel will ever ask for your password or your recovery code.

- Playing without premium? **Set a password** from the account menu
- See where you are signed in under **Settings**`,
  },
];

/** The articles as the bootstrap answer carries them. */
export function newsItems(sandbox: Sandbox) {
  return sandbox.state(news).articles.map(({ cover, ...article }) => ({
    ...article,
    id: article.slug,
    imageUrl: cover ? `${sandbox.apiBase}/api/v1/news/${article.slug}/cover.png` : null,
    videoUrl: null,
  }));
}

export const news = defineService({
  state: () => ({ articles: articles() }),
  routes(on, state) {
    on.get("/api/v1/news/:slug/cover.png", ({ params }) => {
      const { slug, cover } = found(state().articles.find((article) => article.slug === params.slug));
      return png(remembered(`cover ${slug} ${cover}`, () => drawScenery(slug, cover).png()));
    });
  },
});
