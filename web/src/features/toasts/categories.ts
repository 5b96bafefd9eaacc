import {
  CircleAlert,
  Coins,
  Info,
  LifeBuoy,
  Megaphone,
  MessageCircle,
  Phone,
  Radio,
  Shield,
  UserCheck,
  UserPlus,
  Users,
  type LucideIcon,
} from "lucide-react";
import type { NoticeCategory } from "@/state";

interface Category {
  icon: LucideIcon;
  /** Listed under "Friends" in the inbox. */
  social?: boolean;
}

const CATEGORIES: Record<NoticeCategory, Category> = {
  info: { icon: Info },
  error: { icon: CircleAlert },
  coins: { icon: Coins },
  support: { icon: LifeBuoy },
  news: { icon: Megaphone },
  friend: { icon: UserCheck, social: true },
  request: { icon: UserPlus, social: true },
  message: { icon: MessageCircle, social: true },
  party: { icon: Users, social: true },
  call: { icon: Phone, social: true },
  live: { icon: Radio, social: true },
  clan: { icon: Shield, social: true },
};

/** A stored inbox may hold a category that this build does not know. */
export function categoryOf(cat: NoticeCategory): Category {
  return CATEGORIES[cat] ?? CATEGORIES.info;
}
